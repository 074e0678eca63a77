#pragma once
// Chooses the display language once per run and publishes the desktop's language in GLOBAL::sLocale,
// which the game's own per-language tables read (Korean, Russian, Japanese, German, else English).
// Lives for the whole run (on the ServiceHost).
//
// The language is the desktop's (SystemLanguage::FromEnvironment); one already in GLOBAL::sLocale when
// the manager starts was chosen for this run (harnok --lang, a test, a tool) and is kept. The string
// tables then switch to the culture code of that language ("ko-KR", ..., "en" for any other).
#include <string>

#include "engine/scene/SceneSingleton.h"

namespace engine {
class LanguageManager;
}

namespace Quellin::Manager {

class LocalizationMgr : public engine::SceneSingleton<LocalizationMgr, engine::InstFrom::Start> {
public:
    engine::LanguageManager* languageManager = nullptr;
    std::string myFont;  // the font resource of the language's texts

    void Start() override;
    void OnDestroy() override;

    const std::string& GetFont() const { return myFont; }

private:
    void OnLanguageChanged();
    int subscription_ = 0;
};

}  // namespace Quellin::Manager
