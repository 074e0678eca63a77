// A damaged save that cannot be moved aside (its folder refuses renames): the store falls back to
// memory for the run, says why, and never writes over the old file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "SaveTestSupport.h"
#include "core/save/SaveError.h"
#include "core/save/SaveStore.h"

namespace {

using core::DateTime;
using core::SaveStore;

// Sets or clears the folder's immutable flag (renames and new files in it are refused, even for root).
bool SetImmutable(const std::string& dir, bool on) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

class SetAsideFallbackTest : public savetest::SaveTest {};

TEST_F(SetAsideFallbackTest, AFileThatCannotBeMovedAsideLeavesTheRunInMemoryAndTheFileUntouched) {
    {
        SaveStore store(path_);
        store.SaveInt("iJewel", 77);
    }
    const std::vector<char> before = savetest::ReadBytes(path_);
    auto store = std::make_unique<SaveStore>(path_);
    if (!SetImmutable(dir_, true)) GTEST_SKIP() << "this file system has no immutable folders";
    struct Thaw {  // whatever happens, the fixture can remove its folder
        std::string dir;
        ~Thaw() { SetImmutable(dir, false); }
    } thaw{dir_};
    try {
        store->SetAside(DateTime::FromCivil(2026, 12, 24, 21, 0, 0));
        ADD_FAILURE() << "moving aside in a folder that refuses renames must fail";
    } catch (const core::SaveError& e) {
        EXPECT_NE(std::string(e.what()).find("saving in memory only"), std::string::npos) << e.what();
        EXPECT_EQ(e.kind(), core::SaveError::Kind::ReadOnly);
    }
    EXPECT_TRUE(store->IsInMemory());
    EXPECT_TRUE(store->IsOpen());
    store->SaveInt("iJewel", 1);  // goes to memory, not over the old file
    store.reset();
    ASSERT_TRUE(SetImmutable(dir_, false));
    EXPECT_EQ(savetest::ReadBytes(path_), before);
    SaveStore again(path_);
    EXPECT_EQ(again.LoadInt("iJewel"), 77);
}

}  // namespace
