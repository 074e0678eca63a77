// German texts (the _DE tables): job names and lines by DEFINE::JOB, talk lines, fever shouts (the
// English shouts). "\n" is a line break in the speech bubble.
#include "core/state/DEFINE.h"

namespace Quellin::Global {

// Position is the only link between a name and its job, so a new job needs its name at the same
// index here and in the English and Japanese tables. Dropping the comma between two names would
// join them into one string and move each later name down one job.
const DEFINE::JobTexts DEFINE::JOB_NAME_DE{
    "Muskel-Nerd",                   // 0 MUSCLE_NERD
    "Bauarbeiter",                   // 1 WORKER
    "Lieferfahrer",                  // 2 DELIVERYMAN
    "Fitnesstrainer",                // 3 TRAINER
    "Fitnessmodel",                  // 4 MODEL
    "Kampfkünstler",                 // 5 STRONGMAN
    "Kämpfer",                       // 6 FIGHTER
    "Gärtner",                       // 7 FLORIST
    "Bodybuilder",                   // 8 BODYBUILDER
    "Meister der Nudeln",            // 9 CHEF
    "Profi-Wrestler",                // 10 PROWRESTLER
    "Actionstar",                    // 11 ACTOR
    "Menschliche Waschmaschine",     // 12 LAUNDRY
    "Gladiator",                     // 13 GLADIATOR
    "Spezialeinheit",                // 14 SPECIAL_FORCE
    "Saftpresser",                   // 15 JUICY
    "Muskel-Ranger",                 // 16 HERO
    "Tastaturkrieger",               // 17 KEYBOARD_WARRIOR
    "Superheld",                     // 18 SUPER_HERO
    "Stärkstes Lebewesen der Welt",  // 19 YUZIRO
};

// Same job order as the names, but without index comments, so count before inserting: the washing
// machine line is at 12, for LAUNDRY. The lines at 6 and 8 reappear in TALK_TEXT_DE as separate
// literals with breaks added, so a rewording has to be made in both.
const DEFINE::JobTexts DEFINE::JOB_DISCRIPTION_DE{
    "Du bist auf dem richtigen Weg!",
    "Muskeln, die alle beherrschen!",
    "Entschuldigen Sie die Verspätung. Ich musste mal groß.",
    "Spür das Brennen!",
    "Ich muss fürs Shooting gut aussehen!",
    "Geist. Körper. Seele.",
    "Besiege meinen Muskelschlag, sonst hast du keine Chance!",
    "Blühe und wachse wie mein Sixpack!",
    "Ich werde die Welt mit meinen Muskeln vernichten!",
    "Das Geheimrezept? Es steckt alles im Trizeps.",
    "Rhythmus, Kraft und Konzentration!",
    "Lust auf die Bizeps-Show?",
    "Die schnellste Waschmaschine der ganzen Stadt!",
    "Mein Name ist Maximus!",
    "Links, links, links, rechts, links!",
    "Saftkuren sind der letzte Schrei!",
    "Ich beschütze die Muskeln von Mutter Natur!",
    "Hinter einem Schleier der Anonymität!",
    "Die Unterhose kommt nach außen!",
    "Das war noch gar nichts!",
};

// Entries line up by index with the English and Japanese talk tables, and 13 to 16 are hints about
// the game. The space before "\n" stays in the text. The 1,3 in the last entry is plain text with
// a German decimal comma and does not follow a change of the fever rate.
const std::array<std::string_view, 17> DEFINE::TALK_TEXT_DE{
    "Ich bin eine ziemlich \ngroße Nummer.",
    "Ich werde die Welt mit \nmeinen Muskeln vernichten!",
    "Lass nie den Beintag aus!",
    "Ausatmen, während du \ndie Hantel wegdrückst!",
    "Beine! Brust! Rücken! \nSchultern! Arme!",
    "Besiege meinen Muskelschlag, \nsonst hast du keine Chance!",
    "Training hat meinen \nKrebs geheilt!",
    "Ich trainiere nur an \nTagen mit Datum.",
    "Ich nehme keine Steroide \nmehr. Ehrlich.",
    "Ich hebe nicht immer \nschwer. War nur Spaß.",
    "Muskeln machen den Mann.",
    "Ruhetag? Wo sind denn \ndie Ruhemuskeln?",
    "Spiegel im Gym: für die Haltung, \nnicht für Selfies.",
    "Spiele Minispiele, \num Juwelen zu holen!",
    "Setze Juwelen ein, um \nschneller zuzulegen!",
    "Tippe doch mal auf \ndie Muskelfee!",
    "In der Fever-Zeit gibt es \n1,3-mal mehr Energie!",
};

// The five strings are a copy of TALK_TEXT_FEVER_EN, not a reference to it, so a change there does
// not reach this table.
const DEFINE::FeverTexts DEFINE::TALK_TEXT_FEVER_DE{"ohhma", "eeeyouch", "harumph", "ugghh", "aaugh"};

}  // namespace Quellin::Global
