// Linked into every test program: before any test runs, ads answer at once (the mock-up service) unless
// the environment already chose a service; the house adverts' own tests ask for them. And the desktop
// reads as English whatever the machine's locale, so texts do not depend on who runs the tests.
#include <cstdlib>

namespace {

const bool kAdsAnswerAtOnce = [] { return setenv("HARNOK_AD_SERVICE", "mockup", 0) == 0; }();
const bool kEnglishDesktop = [] { return setenv("LANGUAGE", "en", 1) == 0; }();

}  // namespace
