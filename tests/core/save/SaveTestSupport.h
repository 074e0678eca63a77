#pragma once
// Shared pieces of the save store tests: a temporary data directory, a fixed wall clock and a clean
// game state per test, and raw access to the file for planting damage.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"

// Readable numbers in failure messages.
inline void PrintTo(const T_BigInteger& value, std::ostream* out) {
    *out << value.ToString() << " (length " << value.StoredLength() << ")";
}

namespace savetest {

inline std::string MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "harnok-save-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    return buffer.data();
}

inline std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs one statement on the file outside the store (to plant a value the store would never write).
inline void RawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message != nullptr ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

inline std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A played game on disk, closed (so the file holds everything, no journal): 1234 jewels, the tutorial
// done, 777 energy, every muscle group at level 5.
void WritePlayedGame(const std::string& path);

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Quellin::Global::GLOBAL::ResetForTests();
        dir_ = MakeTempDir();
        path_ = dir_ + "/save.db";
        clock_ = std::make_shared<core::ManualWallClock>(core::DateTime::FromCivil(2026, 12, 22, 21, 50, 0));
        core::WallClock::Install(clock_);
    }
    void TearDown() override {
        core::WallClock::Install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        Quellin::Global::GLOBAL::ResetForTests();
    }

    std::string dir_;
    std::string path_;
    std::shared_ptr<core::ManualWallClock> clock_;
};

}  // namespace savetest
