// Resource paths of the templates the loaders instantiate.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/utils/Utils.h"

using Quellin::util::Utils;

TEST(Utils, TemplatePathsJoinPrefixAndPaddedIndices) {
    struct Case {
        std::string path;
        std::string expected;
    };
    // Tutorial paths pad the first index to three digits and leave the second as it is. Job paths
    // add one to the first index and use it twice, in the folder and at the end, while the second
    // index is only padded: (9, 35) gives "JobItem_10/35_10". Image paths add one in the same way.
    const Case cases[] = {
        {Utils::PrefabPath("BG/Background_00"), "Prefabs/BG/Background_00"},
        {Utils::PrefabPathPopup("Popup_Config"), "Prefabs/Popup/Popup_Config"},
        {Utils::PrefabPathSlide("Slide_Muscle"), "Prefabs/Slide/Slide_Muscle"},
        {Utils::PrefabPathTuto(2, 1), "Prefabs/Tuto/Tutorial_002_1"},
        {Utils::PrefabPathTuto(1, 2), "Prefabs/Tuto/Tutorial_001_2"},
        {Utils::PrefabPathTuto(12, 10), "Prefabs/Tuto/Tutorial_012_10"},
        {Utils::PrefabPathTuto(123, 0), "Prefabs/Tuto/Tutorial_123_0"},
        {Utils::PrefabPathJob(0, 3), "Prefabs/JobItem/JobItem_01/03_01"},
        {Utils::PrefabPathJob(9, 35), "Prefabs/JobItem/JobItem_10/35_10"},
        {Utils::PrefabPathJob(4, 0), "Prefabs/JobItem/JobItem_05/00_05"},
        {Utils::PrefabPathJobImg(4), "Prefabs/JobImg/Image_Job05"},
        {Utils::PrefabPathJobImg(0), "Prefabs/JobImg/Image_Job01"},
        {Utils::PrefabPathJobImg(10), "Prefabs/JobImg/Image_Job11"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.path, c.expected);
}

TEST(Utils, PopupsAndSlidesStartAtOneHundredthScaleAtTheirOwnPositions) {
    // The small scale is shared by both kinds; only the position differs, with slides 40 units
    // along y from the popups' origin.
    const core::Vector3 tiny{0.01f, 0.01f, 0.01f};
    EXPECT_EQ(Utils::PopupPlacement().localScale, tiny);
    EXPECT_EQ(Utils::PopupPlacement().localPosition, (core::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Utils::SlidePlacement().localScale, tiny);
    EXPECT_EQ(Utils::SlidePlacement().localPosition, (core::Vector3{0.0f, 40.0f, 0.0f}));
}
