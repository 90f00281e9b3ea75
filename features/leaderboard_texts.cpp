// Leaderboard overlay text rows.
#include "features/leaderboard_texts.h"

namespace zf {

namespace {

// Holds the overlay's texts as constant rows under one table, which leaderboard_texts() hands out
// for lookup by language and key. Each row lists its five texts in the order Turkish, English,
// Spanish, Portuguese, Italian; a new row must keep that order, or players read the wrong
// language.
constexpr TextRow LEADERBOARD_TEXT_ROWS[] = {
    {"WEB_PAGE_BUTTON",
     {{"KÜRESEL LİDERLİK TABLOSU ↗", "GLOBAL LEADERBOARD ↗", "CLASIFICACIÓN GLOBAL ↗", "TABELA GLOBAL ↗",
       "CLASSIFICA GLOBALE ↗"}}},
    {"NO_FAVOURITE",
     {{"Skorunu senkronize etmek için önce bir favori takım seçmelisin!",
       "Please select a favorite team before synchronizing!", "¡Selecciona un equipo favorito antes de sincronizar!",
       "Selecione uma equipa favorita antes de sincronizar!",
       "Seleziona una squadra preferita prima di sincronizzare!"}}},
    {"SYNCED",
     {{"Skorun başarıyla eşitlendi! (%d Gol)", "Score successfully synchronized! (%d Goals)",
       "¡Puntuación sincronizada con éxito! (%d Goles)", "Pontuação sincronizada com sucesso! (%d Golos)",
       "Punteggio sincronizzato con successo! (%d Gol)"}}},
    {"SYNC_FAILED",
     {{"Skor eşitlenemedi. Lütfen internet bağlantınızı kontrol edin.",
       "Could not synchronize score. Please check your internet connection.",
       "No se pudo sincronizar. Por favor verifica tu conexión a internet.",
       "Não foi possível sincronizar. Verifique a sua ligação à internet.",
       "Impossibile sincronizzare. Controlla la tua connessione internet."}}},
};

constexpr TextTable LEADERBOARD_TEXTS{LEADERBOARD_TEXT_ROWS, LanguageFallback::Turkish};

}  // namespace

// The table is a constant that lives as long as the program, so the reference stays valid wherever
// it is kept.
const TextTable& leaderboard_texts() { return LEADERBOARD_TEXTS; }

}  // namespace zf
