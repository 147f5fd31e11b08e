// The command line of marvillons-batch: what it accepts, what it refuses
// and why, before any file is read.
#include "options.h"

#include "batch/outil_batch.h"
#include "dialogs/reseaux.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(BatchOptions, ReadsTheNewOptions) {
  // --channel mix maps to Entrelaces. The three --contours forms map to progression codes: a plain
  // list of levels gives 3, a:start,step,end gives 1 and g:start,ratio,end gives 2. The variable
  // may be a name such as power or a number such as 5.
  const LectureOptions r =
      LitOptions(Mots("in.wav --channel mix --png p.png --bmp p.bmp --size 320x200 "
                      "--filter f.fcb --divisor 2.5 --fourier f.csv "
                      "--contours power:1,2.5,1E3 --contours 5:a:0,0.5,5 --contours time:g:1,2,8"));
  ASSERT_EQ(r.erreur, "");
  const OptionsBatch& o = r.options;
  EXPECT_EQ(o.fichier, "in.wav");
  EXPECT_EQ(o.canal, ChoixCanal::Entrelaces);
  EXPECT_EQ(o.png, "p.png");
  EXPECT_EQ(o.bmp, "p.bmp");
  EXPECT_EQ(o.largeur, 320);
  EXPECT_EQ(o.hauteur, 200);
  EXPECT_EQ(o.filtre, "f.fcb");
  // The divisor and the contour levels stay text, so 1E3 is kept as written rather than as a
  // number.
  EXPECT_EQ(o.diviseur, "2.5");
  EXPECT_TRUE(o.ModeFourier());
  EXPECT_EQ(o.fourier, "f.csv");
  ASSERT_EQ(o.contours.size(), 3u);
  EXPECT_EQ(o.contours[0].variable, "power");
  EXPECT_EQ(o.contours[0].progression, 3);
  EXPECT_EQ(o.contours[0].nombres, (std::vector<std::string>{"1", "2.5", "1E3"}));
  EXPECT_EQ(o.contours[1].variable, "5");
  EXPECT_EQ(o.contours[1].progression, 1);
  EXPECT_EQ(o.contours[2].progression, 2);
  EXPECT_EQ(o.contours[2].nombres, (std::vector<std::string>{"1", "2", "8"}));

  // --scale-average takes two words: the period range P1:P2, then the output file.
  const OptionsBatch bruit = LitOptions(Mots("in.txt --noise red:-0.25 --level 0.99 --coi c.csv "
                                             "--significance s.csv --global g.csv "
                                             "--scale-average 2E-4:1e-3 m.csv"))
                                 .options;
  EXPECT_EQ(bruit.alpha, -0.25);
  EXPECT_EQ(bruit.niveau, 0.99);
  EXPECT_EQ(bruit.coi, "c.csv");
  EXPECT_EQ(bruit.significance, "s.csv");
  EXPECT_EQ(bruit.global, "g.csv");
  EXPECT_EQ(bruit.moyenneEchelles, "m.csv");
  EXPECT_EQ(bruit.periodeMin, 2E-4);
  EXPECT_EQ(bruit.periodeMax, 1e-3);
  EXPECT_EQ(LitOptions(Mots("in.txt --noise white")).options.alpha, 0.0);
  // A later --noise replaces an earlier one, so red without a value leaves alpha empty again, as
  // in the defaults below.
  EXPECT_FALSE(LitOptions(Mots("in.txt --noise white --noise red")).options.alpha);

  // The defaults are read from a hand-built list of words, without Mots.
  const OptionsBatch defauts = LitOptions({"in.txt", "--png", "p.png"}).options;
  EXPECT_EQ(defauts.largeur, kLargeurImageDefaut);
  EXPECT_EQ(defauts.hauteur, kHauteurImageDefaut);
  EXPECT_EQ(defauts.canal, ChoixCanal::Premier);
  EXPECT_FALSE(defauts.ModeFourier());
  EXPECT_FALSE(defauts.dt.has_value());
  EXPECT_FALSE(defauts.alpha.has_value());  // red noise, estimated
  // With no --level, significance is taken at 0.95.
  EXPECT_EQ(defauts.niveau, 0.95);
}

TEST(BatchOptions, ReadsThePictureOptions) {
  // --svg and --pdf alone count as a picture for Image(). viridis-reversed splits into the Viridis
  // scheme plus the reversed flag. db maps to Decibels, while --range keeps its text.
  const OptionsBatch o = LitOptions(Mots("in.txt --svg s.svg --pdf p.pdf --scale db --range 40.5 "
                                         "--palette viridis-reversed"))
                             .options;
  EXPECT_EQ(o.svg, "s.svg");
  EXPECT_EQ(o.pdf, "p.pdf");
  EXPECT_TRUE(o.Image());
  EXPECT_EQ(o.echelleValeurs, EchelleValeurs::Decibels);
  EXPECT_EQ(o.dynamique, "40.5");
  EXPECT_EQ(o.palette, SchemaCouleurs::Viridis);
  EXPECT_TRUE(o.paletteInversee);
  EXPECT_FALSE(o.coneSurImage);
  EXPECT_FALSE(o.contourSignificatif);
  const OptionsBatch surcouches =
      LitOptions(Mots("in.txt --pdf p.pdf --coi-overlay --significance-contour")).options;
  EXPECT_TRUE(surcouches.coneSurImage);
  EXPECT_TRUE(surcouches.contourSignificatif);

  struct Cas {
    const char* nom;
    std::optional<SchemaCouleurs> schema;
    bool inverse;
  };
  // Each palette name with its scheme and flag. default leaves the scheme empty, yet may still be
  // reversed, and grey maps to Gris.
  const Cas cas[] = {
      {"default", std::nullopt, false},
      {"default-reversed", std::nullopt, true},
      {"rainbow", SchemaCouleurs::Rainbow, false},
      {"fiery", SchemaCouleurs::Fiery, false},
      {"earth", SchemaCouleurs::Earth, false},
      {"marine-reversed", SchemaCouleurs::Marine, true},
      {"cividis", SchemaCouleurs::Cividis, false},
      {"magma", SchemaCouleurs::Magma, false},
      {"inferno", SchemaCouleurs::Inferno, false},
      {"grey", SchemaCouleurs::Gris, false},
  };
  for (const Cas& c : cas) {
    const LectureOptions r = LitOptions({"in.txt", "--png", "p.png", "--palette", c.nom});
    ASSERT_EQ(r.erreur, "") << c.nom;
    EXPECT_EQ(r.options.palette, c.schema) << c.nom;
    EXPECT_EQ(r.options.paletteInversee, c.inverse) << c.nom;
  }
  const OptionsBatch defauts = LitOptions({"in.txt", "--png", "p.png"}).options;
  EXPECT_EQ(defauts.echelleValeurs, EchelleValeurs::Lineaire);
  EXPECT_FALSE(defauts.palette.has_value());
  EXPECT_FALSE(defauts.paletteInversee);
}

TEST(BatchOptions, RefusesWithAMessage) {
  struct Cas {
    const char* ligne;
    const char* message;
  };
  // Grouped limits: each side of --size is from 1 to 8192. --size, --contours and the two overlays
  // need an image, and --scale and --palette need a picture. --divisor needs at least 1, and both
  // it and --filter exclude --step and --mean. Contours take 25 levels at most. The noise exponent
  // lies strictly between -1 and 1, and --level strictly between 0 and 1. --range takes 1 to 400
  // decibels and only goes with --scale db.
  const Cas cases[] = {
      {"in.txt --png p.png --size 640", "--size attend LxH"},
      {"in.txt --png p.png --size 0x10", "--size attend LxH"},
      {"in.txt --png p.png --size 9000x10", "chacun de 1 à 8192, et non 9000x10"},
      {"in.txt --size 640x400", "--size demande --png ou --bmp"},
      {"in.txt --divisor 0.5", "--divisor attend un nombre d'au moins 1, et non 0.5"},
      {"in.txt --divisor deux", "--divisor attend un nombre d'au moins 1"},
      {"in.txt --filter f.fcb --step 2", "ni --step ni --mean"},
      {"in.txt --divisor 2 --mean", "ni --step ni --mean"},
      {"in.wav --channel left", "--channel attend mono, second ou mix, et non left"},
      {"in.txt --contours power:1,2", "--contours trace sur l'image de --png ou --bmp"},
      {"in.txt --coi-overlay", "--coi-overlay et --significance-contour tracent sur l'image"},
      {"in.txt --significance-contour --significance s.csv",
       "--coi-overlay et --significance-contour tracent sur l'image"},
      {"in.txt --png p.png --contours power",
       "attend v:niveaux, v:a:début,pas,fin ou v:g:début,raison,fin"},
      {"in.txt --png p.png --contours :1,2", "attend v:niveaux"},
      {"in.txt --png p.png --contours power:1,x",
       "--contours power:1,x : « x » n'est pas un nombre"},
      {"in.txt --png p.png --contours power:1,,2", "«  » n'est pas un nombre"},
      {"in.txt --png p.png --contours power:a:1,2", "une progression s'écrit début,pas,fin"},
      {"in.txt --png p.png --scale log", "--scale attend linear, db ou variance, et non log"},
      {"in.txt --png p.png --scale db --range 0", "--range attend des décibels de 1 à 400"},
      {"in.txt --png p.png --scale db --range 500", "--range attend des décibels de 1 à 400"},
      {"in.txt --png p.png --range 40", "--range va avec --scale db"},
      {"in.txt --png p.png --scale variance --range 40", "--range va avec --scale db"},
      {"in.txt --png p.png --palette jet", "--palette attend default, rainbow, fiery, earth"},
      {"in.txt --png p.png --palette -reversed", "et non -reversed"},
      {"in.txt --png p.png --palette Viridis", "et non Viridis"},
      {"in.txt --scale db", "--scale et --palette demandent une image"},
      {"in.txt --palette magma", "--scale et --palette demandent une image"},
      {"in.txt --png p.png --contours "
       "power:1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26",
       "25 niveaux au plus"},
      {"in.txt --noise blue", "--noise attend white, red ou red:ALPHA"},
      {"in.txt --noise red:1", "avec -1 < ALPHA < 1, reçu red:1"},
      {"in.txt --noise red:0.5x", "reçu red:0.5x"},
      {"in.txt --level 1", "--level attend une probabilité entre 0 et 1 exclus, reçu 1"},
      {"in.txt --level 0", "reçu 0"},
      {"in.txt --level 95%", "reçu 95%"},
      {"in.txt --scale-average 3:1 m.csv", "--scale-average attend P1:P2 avec 0 <= P1 <= P2"},
      {"in.txt --scale-average -1:1 m.csv", "reçu -1:1"},
      {"in.txt --scale-average 1 m.csv", "reçu 1"},
      {"in.txt --scale-average 1:3", "valeur manquante après 1:3"},
      // Progressions that would never end are refused with the network
      // dialog's own messages.
      {"in.txt --png p.png --contours power:a:0,0,1", kPasNul},
      {"in.txt --png p.png --contours power:a:0,-1,1", kPasAContresens},
      {"in.txt --png p.png --contours power:a:5,1,1", kPasAContresens},
      {"in.txt --png p.png --contours power:g:1,1,10", kRaisonTropPetite},
      {"in.txt --png p.png --contours power:g:1,0.5,10", kRaisonTropPetite},
      {"in.txt --png p.png --contours power:g:0,2,10", kMinimumGeometrique},
      {"in.txt --png p.png --contours power:g:-1,2,10", kMinimumGeometrique},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.ligne);
    // The message is searched for inside the error, so a case may give a fragment, such as "et non
    // Viridis", which shows that palette names are case-sensitive.
    const LectureOptions r = LitOptions(Mots(c.ligne));
    EXPECT_NE(r.erreur.find(c.message), std::string::npos) << r.erreur;
  }
}

// The options of long recordings.
TEST(BatchOptions, ReadsAndRefusesTheHopAndColumns) {
  // --hop sets Decime(), and --columns sets colonnes instead. With neither, Decime() is false.
  const OptionsBatch o =
      LitOptions(Mots("in.txt --hop 1024 --quiet --coi c.csv --threads 2")).options;
  EXPECT_EQ(o.hop, 1024);
  EXPECT_TRUE(o.silencieux);
  EXPECT_EQ(o.coi, "c.csv");
  EXPECT_TRUE(o.Decime());
  EXPECT_EQ(LitOptions(Mots("in.txt --columns 4096")).options.colonnes, 4096);
  const OptionsBatch defauts = LitOptions(Mots("in.txt")).options;
  EXPECT_FALSE(defauts.Decime());
  EXPECT_EQ(defauts.threads, 0);  // every core

  struct Cas {
    const char* ligne;
    const char* message;
  };
  // --hop must be a power of two: 3 and 0 fail, and so does 1073741824, which is 2 to the 30th, so
  // there is also an upper limit. --hop and --columns cannot be combined.
  const Cas cases[] = {
      {"in.txt --hop 3", "--hop attend une puissance de deux"},
      {"in.txt --hop 0", "--hop attend une puissance de deux"},
      {"in.txt --hop 1073741824", "--hop attend une puissance de deux"},
      {"in.txt --columns 0", "--columns attend un nombre de colonnes"},
      {"in.txt --columns x", "--columns attend un nombre de colonnes"},
      {"in.txt --hop 4 --columns 10", "--hop et --columns s'excluent"},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.ligne);
    const LectureOptions r = LitOptions(Mots(c.ligne));
    EXPECT_NE(r.erreur.find(c.message), std::string::npos) << r.erreur;
  }
}

// The tool's own refusals speak French, down to the command line's shape.
TEST(BatchOptions, OwnMessagesAreFrench) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* message;
  };
  // Here the whole error must equal the message, not just contain it. LitOptions takes a single
  // input file and refuses a second by name, and --threads takes 1 to 256.
  const Cas cases[] = {
      {{"in.txt", "--grid"}, "valeur manquante après --grid"},
      {{"in.txt", "--threads", "0"}, "--threads attend un nombre de 1 à 256, et non 0"},
      {{"in.txt", "--select", "0:5"}, "--select attend I1:I2, tous deux d'au moins 1, et non 0:5"},
      {{"in.txt", "--window", "Parzen"}, "fenêtre inconnue : Parzen"},
      {{"in.txt", "--wavelet", "haar"}, "ondelette inconnue : haar"},
      {{"in.txt", "--verbose"}, "option inconnue : --verbose"},
      {{"a.txt", "b.txt"}, "plus d'un fichier d'entrée : b.txt"},
      {{"--grid", "g.csv"}, "aucun fichier d'entrée"},
  };
  for (const Cas& c : cases) {
    EXPECT_EQ(LitOptions(c.arguments).erreur, c.message);
  }
  // The help must hold each French heading. The last text contains a line break, so the help's
  // wrapping at that sentence is fixed too.
  const std::string aide = TexteAide();
  for (const char* texte : {"Usage: marvillons-batch FICHIER [options]",
                            "Entrée :", "Rééchantillonnage :", "Analyse :", "Sorties", "--size LxH",
                            "PÉRIOD : Périod", "le code de sortie\nn'est alors pas 0."}) {
    EXPECT_NE(aide.find(texte), std::string::npos) << texte;
  }
  // No English heading or word from this list may remain in the help.
  for (const char* anglais : {"Input:", "Output", "sampling interval", "the grid", "default"}) {
    EXPECT_EQ(aide.find(anglais), std::string::npos) << anglais;
  }
}

// Numbers that would give a run without meaning are refused, each with what
// the option expects; the smallest meaningful ones pass.
TEST(BatchOptions, MeaninglessNumbersAreRefused) {
  struct Cas {
    const char* ligne;
    const char* message;  // empty: accepted
  };
  // The number of scales is octaves times subscales, rounded to even: 0.25 times 4 gives 1 and
  // passes, while --subscales 0.5 rounds to 0 and fails, but 0.6 rounds to 1. 1e999 lies beyond a
  // double's range and is refused wherever it appears. A Gauss order and a Paul order must each be
  // at least 1.
  const Cas cases[] = {
      {"in.txt --octaves 0",
       "--octaves attend un nombre d'octaves qui donne au moins une échelle, et non 0"},
      {"in.txt --octaves 0.1", "et non 0.1"},
      {"in.txt --octaves nan", "et non nan"},
      {"in.txt --octaves -3", "et non -3"},
      {"in.txt --octaves 0.125 --subscales 4", "et non 0.125"},  // half a scale, to even: 0
      {"in.txt --octaves 0.25 --subscales 4", ""},               // one scale
      {"in.txt --dt -1", "--dt attend un intervalle d'échantillonnage positif, et non -1"},
      {"in.txt --dt 0", "et non 0"},
      {"in.txt --dt nan", "et non nan"},
      {"in.txt --dt 1e-50", "et non 1e-50"},  // 0 as a Single
      {"in.txt --dt 1e39", "et non 1e39"},    // beyond a Single
      {"in.txt --dt 5.E-6s", ""},             // the leading number, as the field reads it
      {"in.txt --step 0", "--step attend un pas d'au moins 1, et non 0"},
      {"in.txt --step -2", "et non -2"},
      {"in.txt --step 0.5", "et non 0.5"},  // rounds to 0
      {"in.txt --step 40000", ""},          // refused later with the window's message
      {"in.txt --start-scale 0", "--start-scale attend une échelle positive, et non 0"},
      {"in.txt --start-scale -2", "et non -2"},
      {"in.txt --start-scale 1e999", "et non 1e999"},
      {"in.txt --subscales 0", "--subscales attend au moins 1, et non 0"},
      {"in.txt --subscales -4", "et non -4"},
      {"in.txt --subscales 0.5", "et non 0.5"},
      {"in.txt --subscales 0.6", ""},
      {"in.txt --param 0", "--param attend un paramètre non nul, et non 0"},
      {"in.txt --param nan", "et non nan"},
      {"in.txt --param 1e999", "et non 1e999"},
      {"in.txt --wavelet gauss --param 0", "--param attend un ordre d'au moins 1, et non 0"},
      {"in.txt --wavelet paul --param 0.9", "et non 0.9"},
      {"in.txt --wavelet paul --param 1", ""},
      {"in.txt --param -1", ""},  // the wavelet's default, as in the window
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.ligne);
    const std::string erreur = LitOptions(Mots(c.ligne)).erreur;
    // An empty message means the line must be read with no error at all.
    if (*c.message == '\0') {
      EXPECT_EQ(erreur, "");
    } else {
      EXPECT_NE(erreur.find(c.message), std::string::npos) << erreur;
    }
  }
}

}  // namespace
