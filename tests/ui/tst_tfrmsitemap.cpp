/*
 * Shows a small bitmap, made anew for each test, in the map window and checks its size and colour,
 * the stretching to the window and closing by Escape.
 */
#include <ui/tfrmsitemap.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

class TfrmSiteMapTest : public ::testing::Test
{
protected:
    TfrmSiteMapTest()
    {
        QImage picture(120, 80, QImage::Format_RGB32);
        // One flat colour lets a single pixel stand for the picture, and BMP keeps the colour
        // exact where a lossy format might shift it.
        picture.fill(QColor(200, 30, 30));
        FMapFile = FDir.filePath(QStringLiteral("R3.bmp"));
        EXPECT_TRUE(picture.save(FMapFile, "BMP"));
    }

    QTemporaryDir FDir;
    QString FMapFile;
};

TEST_F(TfrmSiteMapTest, shows_the_picture_at_its_size)
{
    TfrmSiteMap window(FMapFile);
    // The space at the end is part of the title and is compared.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Map of EU regional setting "));
    auto *map = window.findChild<QLabel *>(QStringLiteral("imgMap"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->pixmap().size(), QSize(120, 80));
    EXPECT_EQ(map->pixmap().toImage().pixelColor(10, 10), QColor(200, 30, 30));
    EXPECT_EQ(window.size(), QSize(120, 80));
}

TEST_F(TfrmSiteMapTest, the_picture_is_stretched_over_the_whole_window)
{
    TfrmSiteMap window(FMapFile);
    window.show();
    window.resize(400, 300);
    // Handles the pending resize events, so that the label has its new geometry before it is read.
    QApplication::processEvents();
    auto *map = window.findChild<QLabel *>(QStringLiteral("imgMap"));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->hasScaledContents());
    EXPECT_EQ(map->geometry(), window.rect());
}

TEST_F(TfrmSiteMapTest, escape_closes_the_window)
{
    TfrmSiteMap window(FMapFile);
    window.show();
    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
