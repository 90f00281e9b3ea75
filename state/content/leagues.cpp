// League rows. The menu's league filter keeps its own captions; these names belong to the
// record itself.
#include "state/content/leagues.h"

namespace zf {

namespace {

// Holds the league names as constant rows and gives them out as a span, or one at a time by id.
// The rows live in static storage, so the span and the pointers stay valid until the program ends.
constexpr LeagueRecord LEAGUE_ROWS[] = {
    {"NATIONAL",
     {{"Milli Takımlar", "National Teams", "Selecciones Nacionales", "Seleções Nacionais", "Nazionali"}}},
    {"TURKEY", {{"Türkiye Ligi", "Turkish League", "Liga Turca", "Liga Turca", "Campionato Turco"}}},
    {"ENGLAND", {{"İngiltere Ligi", "English League", "Liga Inglesa", "Liga Inglesa", "Campionato Inglese"}}},
    {"SPAIN", {{"İspanya Ligi", "Spanish League", "Liga Española", "Liga Espanhola", "Campionato Spagnolo"}}},
    {"GERMANY", {{"Almanya Ligi", "German League", "Liga Alemana", "Liga Alemã", "Campionato Tedesco"}}},
    {"ITALY", {{"İtalya Ligi", "Italian League", "Liga Italiana", "Liga Italiana", "Campionato Italiano"}}},
    {"FRANCE", {{"Fransa Ligi", "French League", "Liga Francesa", "Liga Francesa", "Campionato Francese"}}},
    {"USA",
     {{"Amerika Ligi", "American League", "Liga Estadounidense", "Liga Americana", "Campionato Americano"}}},
    {"SAUDI",
     {{"Suudi Arabistan Ligi", "Saudi League", "Liga Saudí", "Liga Saudita", "Campionato Saudita"}}},
    {"WORLD", {{"Dünya Kulüpleri", "World Clubs", "Clubes del Mundo", "Clubes do Mundo", "Club Mondiali"}}},
};

}  // namespace

std::span<const LeagueRecord> leagues() { return LEAGUE_ROWS; }

// Walks the rows from the top and returns the first whose id matches exactly, so "ITALY" is found
// and "Italy" is not. An unknown or empty id gives nullptr, which the caller has to check before
// reading the name.
const LeagueRecord* find_league(std::string_view id) {
    for (const LeagueRecord& league : LEAGUE_ROWS) {
        if (league.id == id) return &league;
    }
    return nullptr;
}

}  // namespace zf
