#include "core/state/GLOBAL.h"

namespace Quellin::Global {

// Every field back to its value in GLOBALFields.inc, the same list that declares it.
void GLOBAL::ResetForTests() {
#define GLOBAL_FIELD(name, init, ...) name = __VA_ARGS__ init;
#include "core/state/GLOBALFields.inc"
#undef GLOBAL_FIELD
}

}  // namespace Quellin::Global
