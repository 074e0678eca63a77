#pragma once
// Counts the program's heap allocations: the test programs that check "no allocation on the frame
// path" link AllocationCounter.cpp, which replaces the global operator new and delete for the whole
// program with ones that count (tests/CMakeLists.txt names those programs).
namespace testsupport {

long HeapAllocations();

}  // namespace testsupport
