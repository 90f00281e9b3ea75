// The achievements the game reports to the game-services platform. Only the key and the
// platform's identifier (a build setting) take part in behaviour; the platform shows its
// own texts, so the titles and descriptions here are for reference.
#pragma once

#include <array>
#include <string_view>

#include "build_settings.h"
#include "state/content/languages.h"

namespace zf {

// Holds the fixed table of achievements and finds a row by its key. Each row ties the key used
// inside the game to the identifier taken from the build settings, so the identifiers can change
// without touching the game's own records. The table is built at compile time and shared by every
// file that includes it. Its size is written out as 9: a tenth row without a larger number does
// not compile, while a smaller table under the same number would end in a row with an empty key.
struct AchievementRecord {
    // Keys must stay unique, because the lookup stops at the first match, and stable, because a
    // renamed key would no longer match what was recorded under the old one.
    std::string_view key;  // what unlocked_achievements records
    // A view of the build setting's text, not a copy.
    std::string_view id;   // the platform's identifier
    LocalizedText title;
    LocalizedText desc;
};

// Texts in the order TR, ENG, ESP, POR, ITA.
inline constexpr std::array<AchievementRecord, 9> ACHIEVEMENTS = {{
    {"FIRST_WIN", settings::ACHIEVEMENT_FIRST_WIN_ID,
     {{"İlk Zafer", "First Victory", "Primera Victoria", "Primeira Vitória", "Prima Vittoria"}},
     {{"İlk maçını kazan", "Win your first match", "Gana tu primer partido", "Vence a tua primeira partida",
       "Vinci la tua prima partita"}}},
    {"CLEAN_SHEET", settings::ACHIEVEMENT_CLEAN_SHEET_ID,
     {{"Gol Yemeden", "Clean Sheet", "Portería a Cero", "Baliza Inviolada", "Porta Inviolata"}},
     {{"Gol yemeden kazan", "Win without conceding", "Gana sin recibir goles", "Vence sem sofrer golos",
       "Vinci senza subire gol"}}},
    {"FIVE_GOALS", settings::ACHIEVEMENT_FIVE_GOALS_ID,
     {{"Gol Yağmuru", "Goal Rain", "Lluvia de Goles", "Chuva de Golos", "Pioggia di Gol"}},
     {{"Bir maçta 5+ gol at", "Score 5+ goals in a match", "Marca 5+ goles en un partido",
       "Marca 5+ golos numa partida", "Segna 5+ gol in una partita"}}},
    {"HAT_TRICK", settings::ACHIEVEMENT_HAT_TRICK_ID,
     {{"Hat-Trick", "Hat-Trick", "Hat-Trick", "Hat-Trick", "Tripletta"}},
     {{"Aynı oyuncuyla 3 gol at", "Score 3 goals with the same player", "Marca 3 goles con el mismo jugador",
       "Marca 3 golos com o mesmo jogador", "Segna 3 gol con lo stesso giocatore"}}},
    {"COMEBACK_KING", settings::ACHIEVEMENT_COMEBACK_KING_ID,
     {{"Geri Dönüş Kralı", "Comeback King", "Rey de la Remontada", "Rei da Reviravolta", "Re della Rimonta"}},
     {{"Geriye düştükten sonra kazan", "Win after trailing behind", "Gana después de ir perdiendo",
       "Vence depois de estar a perder", "Vinci dopo essere stato in svantaggio"}}},
    {"ROYALTY", settings::ACHIEVEMENT_ROYALTY_ID,
     {{"Asalet", "Royalty", "Realeza", "Realeza", "Regalità"}},
     {{"Favori takımına bir taç tak", "Equip a crown on your favorite team",
       "Equipa una corona a tu equipo favorito", "Equipa uma coroa na tua equipa favorita",
       "Metti una corona alla tua squadra preferita"}}},
    {"COLLECTOR", settings::ACHIEVEMENT_COLLECTOR_ID,
     {{"Koleksiyoncu", "Collector", "Coleccionista", "Colecionador", "Collezionista"}},
     {{"3 top görünümü aç", "Unlock 3 ball skins", "Desbloquea 3 aspectos de balón",
       "Desbloqueia 3 visuais de bola", "Sblocca 3 aspetti del pallone"}}},
    {"TEN_MATCHES", settings::ACHIEVEMENT_TEN_MATCHES_ID,
     {{"Sadık Oyuncu", "Dedicated Player", "Jugador Dedicado", "Jogador Dedicado", "Giocatore Devoto"}},
     {{"10 maç tamamla", "Complete 10 matches", "Completa 10 partidos", "Completa 10 partidas",
       "Completa 10 partite"}}},
    {"FAVORITE_CHAMPION", settings::ACHIEVEMENT_FAVORITE_CHAMPION_ID,
     {{"Gerçek Taraftar", "True Supporter", "Verdadero Aficionado", "Verdadeiro Adepto", "Vero Tifoso"}},
     {{"Favori takımınla bir maç kazan", "Win a match with your favorite team",
       "Gana un partido con tu equipo favorito", "Vence uma partida com a tua equipa favorita",
       "Vinci una partita con la tua squadra preferita"}}},
}};

// The row with this key, or nullptr.
constexpr const AchievementRecord* find_achievement(std::string_view key) {
    // Compares exactly, including case, from the top: "COLLECTOR" is found at the seventh row,
    // while "collector" matches none. The loop variable has to be a reference, since the address
    // returned must be that of the table's row, which lives as long as the program.
    for (const AchievementRecord& row : ACHIEVEMENTS)
        if (row.key == key) return &row;
    // Reached for an unknown key, so callers have to test the result before reading the id.
    return nullptr;
}

}  // namespace zf
