/*
 * Chooses the start-up language, applies it, and keeps the font and the texts in step with later
 * changes. A non-empty GLOBAL::sLocale wins over the environment's language. Start subscribes to
 * the language manager, each notice refreshes the texts under the engine's root, and OnDestroy
 * ends the subscription.
 */
#include "services/locale/LocalizationMgr.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/text/LanguageManager.h"
#include "services/locale/SystemLanguage.h"

namespace Quellin::Manager {

using Quellin::Global::GLOBAL;

void LocalizationMgr::Start() {
    languageManager = &engine::LanguageManager::Instance();
    const std::string language =
        GLOBAL::sLocale.empty() ? SystemLanguage::FromEnvironment() : GLOBAL::sLocale;

    // The device's culture, where the tables have it.
    const std::string culture(SystemLanguage::CultureCodeFor(language));
    const bool available =
        SystemLanguage::HasCultureCode(language) && languageManager->IsLanguageSupported(culture);
    core::Log::Info("deviceCulture : " + (available ? culture : std::string()));
    if (available)
        languageManager->ChangeLanguage(culture);
    else
        core::Log::Info("The device language is not available in the current application. Loading default.");
    if (languageManager->SupportedLanguages().empty())
        core::Log::Error(
            "LocalizationMgr: no languages have been created (no string tables under assets/strings)");

    // Keeps the language that was wanted, even if its culture is unavailable and English is shown
    // instead.
    GLOBAL::sLocale = language;
    // The callback holds this, so the subscription must not outlast the object.
    subscription_ = languageManager->Subscribe([this] { OnLanguageChanged(); });

    if (SystemLanguage::HasCultureCode(language)) core::Log::Info("LocalizationMgr: language " + culture);
    // English is the fallback when the culture is refused; the comparison avoids repeating a call
    // that has just failed for "en".
    if (!languageManager->ChangeLanguage(culture) && culture != "en") languageManager->ChangeLanguage("en");
    // Read here as well, so myFont is set even if no change was announced.
    myFont = languageManager->Font();
}

void LocalizationMgr::OnLanguageChanged() {
    core::Log::Info("OnLanguageChanged");
    myFont = languageManager->Font();
    languageManager->RefreshTexts(engine().Root());
}

void LocalizationMgr::OnDestroy() {
    // A subscription_ of 0 stands for none, so a repeated call does not unsubscribe twice.
    if (languageManager && subscription_) languageManager->Unsubscribe(subscription_);
    subscription_ = 0;
    core::Log::Info("LocalizationMgr OnDestroy");
}

}  // namespace Quellin::Manager
