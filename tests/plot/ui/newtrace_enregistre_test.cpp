/*
 * Tests saving the plot window as a bitmap through the test platform. The file dialog's answers
 * are queued in tp.files.saveAnswers and the message boxes' answers in tp.messages.answers; an
 * empty queue stands for a cancel. The saved image must equal ImageComplete's composition: the
 * picture with the legend copied over it wherever the legend stands. Further tests cover the
 * overwrite question, the error for a path that cannot be opened, and an interrupted write that
 * must leave the old file as it was. Each test works in its own QTemporaryDir.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <csignal>
#include <string>

#include "platform/surface_image.h"
#include "plot/ui/newtrace_fixture.h"

namespace {

class NewtraceEnregistreTest : public NewtraceTest {
 protected:
  // Paths are built inside the test's temporary directory, so nothing outside it is written.
  std::string Chemin(const char* nom) const { return dir.filePath(nom).toStdString(); }

  // Returns an empty array when the file cannot be opened.
  static QByteArray Lit(const std::string& chemin) {
    QFile f(QString::fromStdString(chemin));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void Ecrit(const std::string& chemin, const QByteArray& octets) {
    QFile f(QString::fromStdString(chemin));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
  }

  QTemporaryDir dir;
};

TEST_F(NewtraceEnregistreTest, TheSavedBitmapIsThePictureWithTheLegendOverIt) {
  w->Legende->trigger();
  const std::string chemin = Chemin("carte.bmp");
  tp.files.saveAnswers.push_back(chemin);
  w->Enregistrer->trigger();
  ASSERT_EQ(tp.files.saved.size(), 1u);
  EXPECT_EQ(tp.files.saved[0].filter, "Fichiers bitmap (*.bmp)|*.bmp");
  EXPECT_EQ(tp.files.saved[0].filterIndex, 1);
  EXPECT_EQ(tp.files.saved[0].title, " Enregistrer le graphique");
  EXPECT_TRUE(tp.messages.shown.empty());

  QImage lu(QString::fromStdString(chemin), "BMP");
  ASSERT_FALSE(lu.isNull());
  // ImageComplete fills the 1×1 surface with the whole composed picture, as the comparison with
  // the saved file shows.
  ImageSurface attendu(1, 1);
  w->ImageComplete(attendu);
  EXPECT_EQ(lu.convertToFormat(QImage::Format_RGB32), attendu.image());
  // The legend's lowest box stands where the legend is shown.
  const ImageSurface& leg = w->Picture1->surface();
  const WorldScale ls = leg.Scale();
  // A pixel of the legend's lowest box, offset by the legend's position, must match the legend and
  // differ from the map below it. That proves the legend is drawn on top.
  const int lx = static_cast<int>(ls.PixelX(2)), ly = static_cast<int>(ls.PixelY(2.5));
  EXPECT_EQ(lu.pixel(w->Picture1->x() + lx, w->Picture1->y() + ly), leg.PixelAt(lx, ly));
  EXPECT_NE(lu.pixel(w->Picture1->x() + lx, w->Picture1->y() + ly),
            w->Picture->surface().PixelAt(w->Picture1->x() + lx, w->Picture1->y() + ly));
}

// The saved picture is composed again; it must be the screen's pixels with
// the legend box's over them where the box stands, also once moved.
TEST_F(NewtraceEnregistreTest, TheComposedPictureIsWhatTheScreenShows) {
  w->Legende->trigger();
  for (int deplacement : {0, 37}) {
    SCOPED_TRACE(deplacement);
    if (deplacement != 0) {
      const WorldScale ls = w->Picture1->surface().Scale();
      // Moves the legend 37 pixels each way through its own handlers, in legend world coordinates.
      // The expected image copies the legend's pixels over a screen copy, clipped to the picture.
      w->Picture1_MouseDown(ls.WorldX(10), ls.WorldY(10));
      w->Picture1_MouseMove(ls.WorldX(10 + deplacement), ls.WorldY(10 + deplacement),
                            Qt::LeftButton);
    }
    QImage ecran = w->Picture->surface().image().copy();
    const QImage legende = w->Picture1->surface().image();
    for (int y = 0; y < legende.height(); ++y) {
      for (int x = 0; x < legende.width(); ++x) {
        const int px = w->Picture1->x() + x, py = w->Picture1->y() + y;
        if (ecran.rect().contains(px, py)) ecran.setPixel(px, py, legende.pixel(x, y));
      }
    }
    ImageSurface composee(1, 1);
    w->ImageComplete(composee);
    EXPECT_EQ(composee.image(), ecran);
  }
}

// The first answer, Non, keeps the old bytes. The second, Oui, writes a readable BMP. The third
// trigger has no queued path, so it is a cancel and shows no question.
TEST_F(NewtraceEnregistreTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
  const std::string chemin = Chemin("ancien.bmp");
  Ecrit(chemin, "ancien");
  tp.files.saveAnswers.push_back(chemin);
  tp.messages.answers.push_back(Reponse::Non);
  w->Enregistrer->trigger();
  ASSERT_EQ(tp.messages.shown.size(), 1u);
  EXPECT_EQ(tp.messages.shown[0].text, "Voulez vous l'écraser ?");
  EXPECT_EQ(tp.messages.shown[0].title, "Fichier Existant");
  EXPECT_EQ(tp.messages.shown[0].buttons, Boutons::OuiNon);
  EXPECT_EQ(Lit(chemin), "ancien");

  tp.files.saveAnswers.push_back(chemin);
  tp.messages.answers.push_back(Reponse::Oui);
  w->Enregistrer->trigger();
  EXPECT_FALSE(QImage(QString::fromStdString(chemin), "BMP").isNull());

  w->Enregistrer->trigger();  // cancelled: no question, no message
  EXPECT_EQ(tp.messages.shown.size(), 2u);
}

TEST_F(NewtraceEnregistreTest, AFolderThatDoesNotExistGivesTheOpeningError) {
  // The parent folder "absent" is never created, so opening the file fails.
  tp.files.saveAnswers.push_back(Chemin("absent/carte.bmp"));
  w->Enregistrer->trigger();
  ASSERT_EQ(tp.messages.shown.size(), 1u);
  EXPECT_EQ(tp.messages.shown[0].text, " Erreur d'ouverture ");
  EXPECT_EQ(tp.messages.shown[0].title, "Ouverture");
}

// A write that fails half way (here the file size limit, as a full disk
// would) leaves the previous file as it was.
TEST_F(NewtraceEnregistreTest, AWriteThatFailsHalfWayLeavesThePreviousFileIntact) {
  const std::string chemin = Chemin("ancien.bmp");
  const QByteArray ancien(1000, 'a');
  Ecrit(chemin, ancien);
  tp.files.saveAnswers.push_back(chemin);

  // The file size limit is cut to 4096 bytes and SIGXFSZ is ignored, so the write fails with an
  // error instead of ending the process. Both settings are restored right after the trigger.
  rlimit avant{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
  const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
  rlimit petit = avant;
  petit.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &petit), 0);
  w->Enregistrer->trigger();
  setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, signalAvant);

  EXPECT_EQ(Lit(chemin), ancien);
  ASSERT_EQ(tp.messages.shown.size(), 2u);  // the overwrite question, then the error
  EXPECT_EQ(tp.messages.shown[1].text, " Erreur d'ouverture ");
  // Only the original file remains, so the failed write leaves no other file in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ancien.bmp"});
}

}  // namespace
