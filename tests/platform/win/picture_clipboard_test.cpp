// The clipboard's metafile picture and bitmap, and the handles behind them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/win/clipboard.h"
#include "platform/win/metafile.h"

namespace {

// The clipboard and the table of picture handles are shared by the whole process, so each test
// ends by resetting both. Otherwise a handle left by one test would count in the next one's
// LivePictureHandles.
class PictureClipboardTest : public ::testing::Test {
protected:
    void TearDown() override {
        win::ResetClipboard();
        win::ResetPictureHandles();
    }
    // Records, then closes: the handle the tests use comes from CloseMetaFile, not from the
    // context. The caller holds it until a block takes it over or DeleteMetaFile is called.
    static int32_t Metafile() {
        int32_t dc = win::CreateMetaFileDC();
        win::RecordIntoMetaFileDC(dc, {"<svg/>", "PNGBYTES", 380, 227});
        return win::CloseMetaFile(dc);
    }
};

// Binary mode keeps the bytes exact on Windows; a file that cannot be opened reads as an empty
// string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(PictureClipboardTest, BothFormatsPlacedAndWritten) {
    int32_t mf = Metafile();
    // From here the block answers for mf, which is freed with it and needs no DeleteMetaFile.
    int32_t block = win::AllocMetafilePict({win::MM_ANISOTROPIC, 40000, -200, mf});
    ASSERT_NE(block, 0);
    EXPECT_EQ(win::GetMetafilePict(block)->xExt, 40000);  // wider than 16 bits
    // The metafile plays only at its recorded size, 380 by 227; the 100 by 100 request below gives
    // 0.
    int32_t bitmap = win::PlayMetaFileToBitmap(mf, 380, 227);
    ASSERT_NE(bitmap, 0);
    EXPECT_EQ(win::PlayMetaFileToBitmap(mf, 100, 100), 0);

    // A refused placement leaves the bitmap with the caller, so the same handle can be placed
    // further down.
    EXPECT_FALSE(win::SetClipboardData(win::CF_BITMAP, bitmap));  // not open
    ASSERT_TRUE(win::OpenClipboard(7));
    EXPECT_FALSE(win::OpenClipboard(8));
    EXPECT_TRUE(win::EmptyClipboard());
    EXPECT_TRUE(win::SetClipboardData(win::CF_METAFILEPICT, block));
    EXPECT_TRUE(win::SetClipboardData(win::CF_BITMAP, bitmap));
    EXPECT_TRUE(win::CloseClipboard());
    EXPECT_EQ(win::GetClipboardOwner(), 7);

    std::string svg = ::testing::TempDir() + "clip.svg", png = ::testing::TempDir() + "clip.png";
    ASSERT_TRUE(win::WriteClipboardFormat(win::CF_METAFILEPICT, svg));
    ASSERT_TRUE(win::WriteClipboardFormat(win::CF_BITMAP, png));
    EXPECT_EQ(Slurp(svg), "<svg/>");
    EXPECT_EQ(Slurp(png), "PNGBYTES");
    std::remove(svg.c_str());
    std::remove(png.c_str());

    // Emptying frees the block, its metafile and the bitmap.
    win::OpenClipboard(9);
    win::EmptyClipboard();
    win::CloseClipboard();
    EXPECT_EQ(win::LivePictureHandles(), 0);
    EXPECT_FALSE(win::WriteClipboardFormat(win::CF_BITMAP, png));
}

int closesSeen = 0;
void SeeClose() { ++closesSeen; }

// The observer hears of each close that follows a change, and the bytes are there by then.
TEST_F(PictureClipboardTest, TheObserverHearsOfEachChangedClose) {
    // The count outlives a single test, so it is cleared before use.
    closesSeen = 0;
    std::string bytes;
    win::SetClipboardObserver([] {
        std::string png;
        EXPECT_TRUE(win::ClipboardFormatBytes(win::CF_BITMAP, &png));
        SeeClose();
    });
    const int32_t mf = Metafile();
    ASSERT_TRUE(win::OpenClipboard(7));
    win::EmptyClipboard();
    // Only the bitmap goes to the clipboard. The metafile stays with the test, which deletes it at
    // the end.
    win::SetClipboardData(win::CF_BITMAP, win::PlayMetaFileToBitmap(mf, 380, 227));
    win::CloseClipboard();
    EXPECT_EQ(closesSeen, 1);
    win::OpenClipboard(7);
    win::CloseClipboard();  // nothing changed
    EXPECT_EQ(closesSeen, 1);
    EXPECT_TRUE(win::ClipboardFormatBytes(win::CF_BITMAP, &bytes));
    EXPECT_EQ(bytes, "PNGBYTES");
    EXPECT_FALSE(win::ClipboardFormatBytes(win::CF_METAFILEPICT, &bytes));
    // The observer expects a bitmap at each call, so it comes off before the fixture's cleanup.
    win::SetClipboardObserver(nullptr);
    win::DeleteMetaFile(mf);
}

TEST_F(PictureClipboardTest, FailedBlockDeletesTheMetafile) {
    int32_t mf = Metafile();
    win::SetMetafilePictFails(true);
    // The failed call still consumes mf, so a caller must not delete it again.
    EXPECT_EQ(win::AllocMetafilePict({win::MM_ANISOTROPIC, 1, 1, mf}), 0);
    EXPECT_EQ(win::GetMetaFile(mf), nullptr);
    EXPECT_EQ(win::LivePictureHandles(), 0);
}

TEST_F(PictureClipboardTest, NoContextWhenCreationFails) {
    win::SetMetafileDcFails(true);
    EXPECT_EQ(win::CreateMetaFileDC(), 0);
    EXPECT_EQ(win::CloseMetaFile(0), 0);
}

}  // namespace
