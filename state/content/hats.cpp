// Hat rows.
#include "state/content/hats.h"

namespace zf {

namespace {

// Keeps the hat rows in static storage and serves them whole, as a span, or one at a time by id.
constexpr HatRecord HAT_ROWS[] = {
    {"viking_helmet", "hat_viking.png",
     {{"Viking Miğferi", "Viking Helmet", "Casco Vikingo", "Capacete Viking", "Elmo Vichingo"}}},
    {"magic_hat", "hat_magic.png",
     {{"Büyücü Şapkası", "Magic Hat", "Sombrero Mágico", "Chapéu Mágico", "Cappello Magico"}}},
    {"kings_crown", "hat_kings_crown.png",
     {{"Kral Tacı", "King's Crown", "Corona de Rey", "Coroa de Rei", "Corona del Re"}}},
    {"queens_crown", "hat_queens_crown.png",
     {{"Kraliçe Tacı", "Queen's Crown", "Corona de Reina", "Coroa de Rainha", "Corona della Regina"}}},
};

}  // namespace

std::span<const HatRecord> hats() { return HAT_ROWS; }

// Scans the rows in order. "none" and an empty id match no row, so both give nullptr; a pointer to
// a found row stays valid until the program ends.
const HatRecord* find_hat(std::string_view id) {
    for (const HatRecord& hat : HAT_ROWS) {
        if (hat.id == id) return &hat;
    }
    return nullptr;
}

}  // namespace zf
