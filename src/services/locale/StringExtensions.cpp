/*
 * Hands a string-table key to the shared language manager and passes its text back by reference.
 */
#include "services/locale/StringExtensions.h"

#include "engine/text/LanguageManager.h"

namespace Quellin::Manager {

const std::string& StringExtensions::Localize(std::string_view key) {
    return engine::LanguageManager::Instance().Text(key);
}

}  // namespace Quellin::Manager
