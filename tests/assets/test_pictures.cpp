// Checks that every picture the game shows loads at the size its window was laid out for.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// The design pictures are compiled into a static library: they are there only once asked for.
static void initDesignPictures() {
    Q_INIT_RESOURCE(design);
}

namespace {

enum class From { Design, GameFolder };

struct Picture {
    From from;
    const char* name;
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& os, const Picture& p) {
    return os << p.name;
}

const Picture kPictures[] = {
    // the main window
    {From::Design, "lips.png", 64, 64},
    {From::Design, "phone.png", 40, 32},
    {From::Design, "present.png", 40, 32},
    {From::Design, "wine.png", 48, 44},
    {From::Design, "wine_grey.png", 48, 44},
    {From::Design, "car.png", 48, 44},
    {From::Design, "bag.png", 48, 44},
    {From::Design, "heart.png", 17, 17},
    {From::Design, "goofy.png", 25, 25},
    {From::Design, "cool.png", 24, 24},
    {From::Design, "bulb_off.png", 24, 24},
    {From::Design, "bulb_on.png", 24, 24},
    {From::Design, "black_cat.png", 32, 32},
    {From::Design, "clover.png", 23, 21},
    // the set-up window
    {From::Design, "setup_title.png", 420, 90},
    {From::Design, "setup_deco1.png", 32, 32},
    {From::Design, "setup_deco2.png", 32, 32},
    {From::Design, "setup_deco3.png", 32, 32},
    {From::Design, "setup_deco4.png", 32, 32},
    {From::Design, "setup_deco5.png", 32, 32},
    {From::Design, "setup_deco6.png", 32, 32},
    // the pop-ups and the about box
    {From::Design, "cat_fluffy.png", 96, 75},
    {From::Design, "hundred.png", 252, 106},
    {From::Design, "police.png", 250, 126},
    {From::Design, "gameover.png", 275, 80},
    {From::Design, "about.png", 411, 172},
    {From::Design, "hand.png", 32, 32},
    // read from the game folder while playing
    {From::GameFolder, "girl1.bmp", 105, 113},
    {From::GameFolder, "girl2.bmp", 105, 113},
    {From::GameFolder, "girl3.bmp", 105, 113},
    {From::GameFolder, "girl4.bmp", 105, 113},
    {From::GameFolder, "girl5.bmp", 105, 113},
    {From::GameFolder, "girl6.bmp", 105, 113},
    {From::GameFolder, "girl7.bmp", 105, 113},
    {From::GameFolder, "girl8.bmp", 105, 113},
    {From::GameFolder, "girl9.bmp", 105, 113},
    {From::GameFolder, "girl10.bmp", 105, 113},
    {From::GameFolder, "girl11.bmp", 105, 113},
    {From::GameFolder, "couple_kiss.gif", 105, 104},
    {From::GameFolder, "hearts.gif", 104, 104},
    {From::GameFolder, "champ.gif", 96, 96},
    {From::GameFolder, "champlbl.gif", 300, 56},
};

bool isAnimation(const Picture& p) {
    return QString::fromLatin1(p.name).endsWith(QStringLiteral(".gif"));
}

std::vector<Picture> animations() {
    std::vector<Picture> out;
    for (const Picture& p : kPictures)
        if (isAnimation(p))
            out.push_back(p);
    return out;
}

QString gameFolder() {
    const char* dir = std::getenv("SWOON_GAME_DIR");
    if (dir == nullptr || *dir == '\0')
        dir = std::getenv("SWOON_TEST_ASSETS");
    return QString::fromLocal8Bit(dir != nullptr ? dir : "");
}

QString pathOf(const Picture& p) {
    const QString name = QString::fromLatin1(p.name);
    return p.from == From::Design ? QStringLiteral(":/design/") + name
                                  : QDir(gameFolder()).filePath(name);
}

class Pictures : public ::testing::TestWithParam<Picture> {
  protected:
    static void SetUpTestSuite() { initDesignPictures(); }
};

TEST_P(Pictures, LoadsAtItsSize) {
    const Picture& p = GetParam();
    const QString path = pathOf(p);
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString() << " is missing";

    QImageReader reader(path);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << path.toStdString() << ": "
                                 << reader.errorString().toStdString();
    EXPECT_EQ(image.width(), p.width);
    EXPECT_EQ(image.height(), p.height);
}

class Animations : public Pictures {};

TEST_P(Animations, PlayForever) {
    const Picture& p = GetParam();
    QImageReader reader(pathOf(p));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_TRUE(reader.supportsAnimation());
    EXPECT_GT(reader.imageCount(), 1);
    // Qt reports an animation that loops forever as -1; one without a loop count plays once.
    EXPECT_EQ(reader.loopCount(), -1);
    // every frame keeps the picture's size, so the animation box never jumps
    int frames = 0;
    while (reader.canRead()) {
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << "frame " << frames;
        EXPECT_EQ(frame.size(), QSize(p.width, p.height)) << "frame " << frames;
        ++frames;
    }
    EXPECT_GT(frames, 1);
}

// What an animation's outermost pixels must show in every frame, so that nothing of the drawing
// is cut off by the frame's square edge and the box blends into its window.
struct Surround {
    const char* name;
    QColor edge; // transparent: the window shows through
    bool bottom; // a bust may stand on the bottom edge
};

std::ostream& operator<<(std::ostream& os, const Surround& s) {
    return os << s.name;
}

const Surround kSurrounds[] = {
    // the win screen's grey shows round these
    {"hearts.gif", Qt::transparent, true},
    {"couple_kiss.gif", Qt::transparent, true},
    // the top-20 table is white
    {"champ.gif", Qt::white, false},
    {"champlbl.gif", Qt::white, true},
};

bool shows(QRgb pixel, const QColor& edge) {
    return edge.alpha() == 0 ? qAlpha(pixel) == 0 : pixel == edge.rgba();
}

std::vector<QPoint> edgePixels(const QSize& size, bool bottom) {
    std::vector<QPoint> out;
    for (int x = 0; x < size.width(); ++x) {
        out.emplace_back(x, 0);
        if (bottom)
            out.emplace_back(x, size.height() - 1);
    }
    for (int y = 0; y < size.height(); ++y) {
        out.emplace_back(0, y);
        out.emplace_back(size.width() - 1, y);
    }
    return out;
}

class Surrounds : public ::testing::TestWithParam<Surround> {};

TEST_P(Surrounds, NothingReachesTheEdge) {
    const Surround& s = GetParam();
    QImageReader reader(QDir(gameFolder()).filePath(QString::fromLatin1(s.name)));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    for (int frame = 0; reader.canRead(); ++frame) {
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << "frame " << frame;
        int wrong = 0;
        for (const QPoint& at : edgePixels(image.size(), s.bottom))
            wrong += shows(image.pixel(at), s.edge) ? 0 : 1;
        EXPECT_EQ(wrong, 0) << "frame " << frame << ": edge pixels that are not the surround";
    }
}

template <typename Param> std::string caseName(const ::testing::TestParamInfo<Param>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '.')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(All, Pictures, ::testing::ValuesIn(kPictures), caseName<Picture>);
INSTANTIATE_TEST_SUITE_P(All, Animations, ::testing::ValuesIn(animations()), caseName<Picture>);
INSTANTIATE_TEST_SUITE_P(All, Surrounds, ::testing::ValuesIn(kSurrounds), caseName<Surround>);

// Each new game draws one of eleven faces, so all eleven must be different women.
TEST(Faces, ElevenDifferentWomen) {
    std::vector<QImage> faces;
    for (int i = 1; i <= 11; ++i) {
        const QImage face(QDir(gameFolder()).filePath(QStringLiteral("girl%1.bmp").arg(i)));
        ASSERT_FALSE(face.isNull()) << "girl" << i << ".bmp";
        faces.push_back(face.convertToFormat(QImage::Format_RGB32));
    }
    for (std::size_t a = 0; a < faces.size(); ++a)
        for (std::size_t b = a + 1; b < faces.size(); ++b)
            EXPECT_NE(faces[a], faces[b]) << "girl" << a + 1 << " and girl" << b + 1;
}

} // namespace
