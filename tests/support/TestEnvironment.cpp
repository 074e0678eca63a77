// Linked into every test program: before any test runs, ads answer at once (the mock-up service) unless
// the environment already chose a service; the house adverts' own tests ask for them.
#include <cstdlib>

namespace {

const bool kAdsAnswerAtOnce = [] { return setenv("HARNOK_AD_SERVICE", "mockup", 0) == 0; }();

}  // namespace
