#pragma once
// Where harnok-sim's picture tools write by default: the source tree's docs/screenshots when the
// program runs from its build tree (so the reviewers' pictures are regenerated in place), else
// harnok-screenshots/ in the current folder (an installed copy never writes into its prefix).
#include <string>

namespace harnok {

std::string DefaultPictureFolder();

}  // namespace harnok
