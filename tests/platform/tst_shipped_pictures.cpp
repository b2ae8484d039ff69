/*
 * Checks that the pictures in the data directory have double-size companions, and that the form,
 * the favourites pane, the favourites dialog and the window icon draw the right one of the two.
 * The drawing tests start from a path literal, get the file that suits the screen from
 * expectedPicture and pass it with the drawn image to compareDrawn. They share one fixture, which
 * initTestCase builds and cleanupTestCase deletes; its form has to be loaded before any of them
 * looks at it.
 */
#include "app/form1.h"
#include "favorites/favorite_dialog.h"
#include "favorites/favorites_pane.h"
#include "platform/alpha_image.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

// Run twice by CTest: on a screen of two device pixels to the pixel (QT_SCALE_FACTOR=2), where
// every picture must be drawn from its double-size file, and on a plain one, where nothing changes.
namespace {

bool doubleScreen()
{
    // initTestCase lets only the ratios 1 and 2 through, so anything above 1 means 2 here.
    return qApp->devicePixelRatio() > 1;
}

QString doubleSizeLiteral(const QString &literal)
{
    return literal.left(literal.lastIndexOf(u'.')) + QStringLiteral("@2x.png");
}

// The file the screen should get: the double-size one where the screen has the pixels for it.
QImage expectedPicture(const TempAppDir &dir, const QString &literal)
{
    // A file that cannot be read gives a null image, which compareDrawn reports as a failure.
    const QImage image(dir.path(doubleScreen() ? doubleSizeLiteral(literal) : literal));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// How many of the picture's opaque pixels are drawn in another colour (by more than rounding);
// a picture scaled up from the plain file differs along every edge of its drawing.
int wronglyDrawnPixels(const QImage &drawn, const QImage &picture)
{
    const QImage shown = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int wrong = 0;
    // Walks over the size of the expected picture, so the drawn one must be at least as large;
    // compareDrawn makes sure of that first.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y);
            // Pixels that are not fully opaque are mixed with whatever lies behind the widget, so
            // their colour says nothing about the picture.
            if (qAlpha(want) != 255)
                continue;
            const QRgb got = shown.pixel(x, y);
            // Each channel may be off by 2: for a wanted 100, a drawn 102 passes and 103 counts as
            // wrong.
            if (qAbs(qRed(got) - qRed(want)) > 2 || qAbs(qGreen(got) - qGreen(want)) > 2 ||
                qAbs(qBlue(got) - qBlue(want)) > 2)
                ++wrong;
        }
    }
    return wrong;
}

// The null check comes first because two null images have equal sizes and no differing pixels, and
// would pass. A failure returns from this helper alone, so the tests call it as their last step.
void compareDrawn(const QImage &drawn, const QImage &picture)
{
    QVERIFY(!picture.isNull());
    QCOMPARE(drawn.size(), picture.size());
    QCOMPARE(wronglyDrawnPixels(drawn, picture), 0);
}

QStringList shippedPictures()
{
    QStringList pictures;
    QDirIterator it(QStringLiteral(VELBRIN_DATA_DIR), {QStringLiteral("*.png"), QStringLiteral("*.gif")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Double-size files are left out, or each would be asked for a double-size file of its
        // own.
        if (!path.endsWith(u"@2x.png"))
            pictures.append(path);
    }
    // The directory iterator promises no order; sorting keeps the test rows the same from run to
    // run.
    pictures.sort();
    return pictures;
}

} // namespace

class TestShippedPictures : public QObject
{
    Q_OBJECT
private:
    Form1Fixture *m_fixture = nullptr;
    Form1 *m_form = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // Pictures come in two sizes only, so at a ratio such as 1.5 no file would match the
        // screen pixel for pixel.
        QVERIFY2(qApp->devicePixelRatio() == 1 || qApp->devicePixelRatio() == 2,
                 "run by CTest, at QT_SCALE_FACTOR 2 or without it");
        m_fixture = new Form1Fixture;
        m_form = &m_fixture->build();
        m_form->load();
    }
    // The pointer is still null if initTestCase stopped at its ratio check, and deleting null does
    // nothing. m_form is not deleted here, as it only points to what build() returned.
    void cleanupTestCase() { delete m_fixture; }

    void everyPictureHasItsDoubleSize_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList pictures = shippedPictures();
        // Guards against a wrong or half-filled data directory, where too few rows would otherwise
        // pass unnoticed.
        QVERIFY(pictures.size() >= 19);
        for (const QString &path : pictures)
            QTest::newRow(qPrintable(QDir(QStringLiteral(VELBRIN_DATA_DIR)).relativeFilePath(path))) << path;
    }
    void everyPictureHasItsDoubleSize()
    {
        QFETCH(QString, path);
        const QFileInfo plain(path);
        const QSize size = QImageReader(path).size();
        QVERIFY(size.isValid());
        QImageReader doubleSize(plain.path() + u'/' + plain.completeBaseName() + QStringLiteral("@2x.png"));
        // A missing file has an empty format, so it fails here before the sizes are compared.
        QCOMPARE(doubleSize.format(), QByteArray("png"));
        QCOMPARE(doubleSize.size(), size * 2);
    }

    // The icons of the category bar, its highlight, the engine logo and the TV cover.
    void alphaImagesDrawTheirPicture_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("literal");
        // Eight controls, 0 to 7, each paired with the category picture of the same number.
        for (int k = 0; k < 8; ++k)
            QTest::addRow("AlphaImage1(%d)", k) << QStringLiteral("AlphaImage1(%1)").arg(k)
                                                << QStringLiteral("\\Data\\Images\\category%1.png").arg(k);
        QTest::newRow("AlphaImage2") << "AlphaImage2"
                                     << "\\Data\\Images\\highlight.png";
        QTest::newRow("AlphaImage3") << "AlphaImage3"
                                     << "\\Data\\sc\\4.gif";
        QTest::newRow("AlphaImage4") << "AlphaImage4"
                                     << "\\Data\\Images\\tv_cover.png";
    }
    void alphaImagesDrawTheirPicture()
    {
        QFETCH(QString, control);
        QFETCH(QString, literal);
        AlphaImage *image = namedChild<AlphaImage>(*m_form, control);
        // The plain file sets the size on both screens. If it is 32 × 32, the control is 32 × 32
        // as well, and its grab on the double screen is 64 × 64 pixels, the size of the @2x file.
        const QSize plainSize = QImageReader(m_fixture->dir.path(literal)).size();
        QCOMPARE(image->size(), plainSize);
        QCOMPARE(image->picture().deviceIndependentSize(), QSizeF(plainSize));
        const QPixmap drawn = image->grab();
        QCOMPARE(drawn.devicePixelRatio(), qApp->devicePixelRatio());
        compareDrawn(drawn.toImage(), expectedPicture(m_fixture->dir, literal));
    }

    void favoritePicturesAreSharp_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("literal");
        // The index is the picture's position in the list that pictures() returns, so these rows
        // also fix the order of that list.
        QTest::newRow("综合类型") << 0 << "\\Data\\Images\\favorite_general.png";
        QTest::newRow("影音娱乐") << 1 << "\\Data\\Images\\favorite_media.png";
        QTest::newRow("添加更多") << 2 << "\\Data\\Images\\favorite_add.png";
    }
    void favoritePicturesAreSharp()
    {
        QFETCH(int, index);
        QFETCH(QString, literal);
        const FavoritesPane *pane = m_form->findChild<FavoritesPane *>();
        QVERIFY(pane);
        // The list draws its icons at 48 × 48.
        const QPixmap icon = pane->pictures()[index].pixmap(QSize(48, 48), qApp->devicePixelRatio());
        compareDrawn(icon.toImage(), expectedPicture(m_fixture->dir, literal));
    }

    void favoriteDialogPicturesAreSharp_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("literal");
        QTest::newRow("Image3") << "Image3"
                                << "\\Data\\Images\\favorite_general.png";
        QTest::newRow("Image2") << "Image2"
                                << "\\Data\\Images\\favorite_media.png";
    }
    void favoriteDialogPicturesAreSharp()
    {
        QFETCH(QString, control);
        QFETCH(QString, literal);
        // The dialog is never shown; the test reads the pixmap straight from its label.
        const FavoriteDialog dialog(FavoriteDialog::Purpose::Add, m_fixture->dir.appDir(), nullptr);
        const QPixmap picture = namedChild<QLabel>(dialog, control)->pixmap();
        // This size is in device-independent pixels: on the double screen the pixmap itself has 96
        // × 96, which compareDrawn then checks against the file.
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(48, 48));
        compareDrawn(picture.toImage(), expectedPicture(m_fixture->dir, literal));
    }

    void windowIconIsSharp()
    {
        // The icon is asked for at 256 × 256, which makes 512 × 512 pixels at a ratio of 2;
        // velbrin.png and its double must have just these sizes for the comparison to hold.
        const QPixmap icon = m_form->windowIcon().pixmap(QSize(256, 256), qApp->devicePixelRatio());
        compareDrawn(icon.toImage(), expectedPicture(m_fixture->dir, QStringLiteral("\\velbrin.png")));
    }
};

VELBRIN_TEST_MAIN(TestShippedPictures)
#include "tst_shipped_pictures.moc"
