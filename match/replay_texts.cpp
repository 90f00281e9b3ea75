// Replay dialog text rows.
#include "match/replay_texts.h"

namespace zf {

namespace {

// Holds the dialog's texts as compile-time rows, each in the order Turkish, English, Spanish,
// Portuguese, Italian, and hands them out through one shared table.
constexpr TextRow REPLAY_TEXT_ROWS[] = {
    {"QUESTION",
     {{"Aynı maçı tekrar oynatmak istediğinize emin misiniz?", "Are you sure you want to replay the exact same match?",
       "¿Estás seguro de que quieres volver a jugar el mismo partido?",
       "Tem certeza de que quer jogar a mesma partida?", "Sei sicuro di voler rigiocare la stessa partita?"}}},
    {"NO", {{"HAYIR", "NO", "NO", "NÃO", "NO"}}},
    {"YES", {{"EVET", "YES", "SÍ", "SIM", "SÌ"}}},
};

constexpr TextTable REPLAY_TEXTS{REPLAY_TEXT_ROWS, LanguageFallback::Turkish};

}  // namespace

// The table has static storage, so callers may keep the reference.
const TextTable& replay_texts() { return REPLAY_TEXTS; }

}  // namespace zf
