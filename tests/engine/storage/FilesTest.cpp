/*
 * Checks how names are resolved, read, listed and written. A relative name is tried in each search
 * path in order and then in the package root, while a full path goes straight to its file.
 */
#include "support/StageTest.h"

namespace {

using FilesTest = StageTest;

TEST_F(FilesTest, SearchPathsShadowInOrderAndTheRootComesLast) {
    // Each file holds its own path as text, so what is read tells which file was found.
    for (const char* file : {"red/bg", "base/bg", "base/tile", "bg", "font"}) Files::write(file, file);
    Files::setPackageRoot(home());

    Files::setSearchPaths({"red", "base/"});
    EXPECT_EQ(Files::read("bg"), "red/bg");
    EXPECT_EQ(Files::read("tile"), "base/tile");
    EXPECT_EQ(Files::resolve("font"), home() + "font");

    Files::setSearchPaths({"base"});
    EXPECT_EQ(Files::read("bg"), "base/bg");
    EXPECT_EQ(Files::read(home() + "red/bg"), "red/bg");
    EXPECT_EQ(Files::list("base"), (std::vector<std::string>{"bg", "tile"}));

    // "red" is a folder and "Font" has the wrong case, so neither counts as a file.
    for (const char* missing : {"", "Font", "red", "/no/such/file"}) {
        EXPECT_FALSE(Files::exists(missing)) << missing;
        EXPECT_EQ(Files::read(missing), "") << missing;
    }
    EXPECT_TRUE(Files::list("nowhere").empty());
}

TEST_F(FilesTest, WritingReplacesTheWholeFileAndLeavesNothingBeside) {
    // The length keeps the bytes after the zero.
    const std::string bytes("a\0b", 3);
    EXPECT_TRUE(Files::write("save", "a much longer text"));
    EXPECT_TRUE(Files::write(home() + "save", bytes));
    EXPECT_EQ(Files::read(home() + "save"), bytes);
    EXPECT_EQ(Files::list(home()), std::vector<std::string>{"save"});
    EXPECT_FALSE(Files::setWritableFolder(home() + "save/below"));
}

}  // namespace
