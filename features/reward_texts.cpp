// Reward text rows.
#include "features/reward_texts.h"

namespace zf {

namespace {

// Keeps the reward texts as rows of one key and five strings, read through a single constant
// table. A string's language is given by its position alone: Turkish, English, Spanish,
// Portuguese, Italian. A string in the wrong place compiles and simply shows in another language.
// Rows whose key ends in PREFIX close with a space, because the value is appended directly, as in
// "Current Balance: " followed by "150".
constexpr TextRow REWARD_TEXT_ROWS[] = {
    {"VIDEO_PRIZE_TITLE", {{"TEBRİKLER!", "CONGRATULATIONS!", "¡FELICITACIONES!", "PARABÉNS!", "TEBRİKLER!"}}},
    {"BALANCE_PREFIX",
     {{"Güncel Bakiye: ", "Current Balance: ", "Saldo Actual: ", "Saldo Atual: ", "Güncel Bakiye: "}}},
    {"PRIZE_CLOSE", {{"HARİKA!", "AWESOME!", "¡GENIAL!", "ÓTIMO!", "FANTASTICO!"}}},
    {"WHEEL_READY",
     {{"Ücretsiz çevirme hakkınız hazır!", "Free spin is available!", "¡Giro gratis disponible!",
       "Rodada grátis disponível!", "Giro gratis disponibile!"}}},
    {"WHEEL_NEXT_SPIN_PREFIX",
     {{"Sonraki Ücretsiz Çevirme: ", "Next Free Spin in: ", "Próximo giro gratis en: ", "Próxima rodada grátis em: ",
       "Prossimo giro gratis tra: "}}},
    {"WHEEL_SPIN_NOW", {{"ŞİMDİ ÇEVİR!", "SPIN NOW!", "¡GIRAR AHORA!", "RODAR AGORA!", "GIRA ORA!"}}},
    {"WHEEL_SPINNING", {{"ÇARK DÖNÜYOR...", "SPINNING...", "GIRANDO...", "RODANDO...", "GIRANDO..."}}},
    {"WHEEL_SPIN_EARNED",
     {{"Tebrikler! 1 Çevirme Hakkı Kazandın!", "Congratulations! You earned 1 Spin Ticket!",
       "¡Enhorabuena! ¡Ganaste 1 Tirada!", "Parabéns! Ganhaste 1 Rodada!", "Congratulazioni! Hai vinto 1 Giro!"}}},
    {"WHEEL_PRIZE_TITLE",
     {{"ŞANS ÇARKI ÖDÜLÜ", "LUCKY WHEEL PRIZE", "PREMIO DE LA RULETA", "PRÉMIO DA RODA", "ŞANS ÇARKI ÖDÜLÜ"}}},
};

constexpr TextTable REWARD_TEXTS{REWARD_TEXT_ROWS, LanguageFallback::Turkish};

}  // namespace

const TextTable& reward_texts() { return REWARD_TEXTS; }

std::string reward_text(std::string_view lang, std::string_view key) {
    // A key without a row comes back as itself, so a misspelt key shows up on screen as its own
    // name.
    return std::string(REWARD_TEXTS.text(lang, key).value_or(key));
}

}  // namespace zf
