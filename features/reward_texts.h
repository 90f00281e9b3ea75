// The rewards' own texts, written inline per language rather than kept in the menu's text
// table. A language code outside the five shows the Turkish text, so the Italian prize
// titles (which the game has only in Turkish) read the same as the Turkish ones.
#pragma once

#include <string_view>

#include "state/content/languages.h"

namespace zf {

// The text of a language code, Turkish for any other code.
std::string_view inline_text(const LocalizedText& text, std::string_view language_code);

// Prize dialog: the title after a paid video, the balance line's prefix, the close button.
inline constexpr LocalizedText VIDEO_PRIZE_TITLE{{"TEBRİKLER!", "CONGRATULATIONS!", "¡FELICITACIONES!", "PARABÉNS!",
                                                  "TEBRİKLER!"}};
inline constexpr LocalizedText BALANCE_PREFIX{{"Güncel Bakiye: ", "Current Balance: ", "Saldo Actual: ",
                                               "Saldo Atual: ", "Güncel Bakiye: "}};
inline constexpr LocalizedText PRIZE_CLOSE{{"HARİKA!", "AWESOME!", "¡GENIAL!", "ÓTIMO!", "FANTASTICO!"}};

// Lucky-wheel overlay.
inline constexpr LocalizedText WHEEL_READY{{"Ücretsiz çevirme hakkınız hazır!", "Free spin is available!",
                                            "¡Giro gratis disponible!", "Rodada grátis disponível!",
                                            "Giro gratis disponibile!"}};
inline constexpr LocalizedText WHEEL_NEXT_SPIN_PREFIX{{"Sonraki Ücretsiz Çevirme: ", "Next Free Spin in: ",
                                                       "Próximo giro gratis en: ", "Próxima rodada grátis em: ",
                                                       "Prossimo giro gratis tra: "}};
inline constexpr LocalizedText WHEEL_SPIN_NOW{{"ŞİMDİ ÇEVİR!", "SPIN NOW!", "¡GIRAR AHORA!", "RODAR AGORA!",
                                               "GIRA ORA!"}};
inline constexpr LocalizedText WHEEL_SPINNING{{"ÇARK DÖNÜYOR...", "SPINNING...", "GIRANDO...", "RODANDO...",
                                               "GIRANDO..."}};
inline constexpr LocalizedText WHEEL_SPIN_EARNED{{"Tebrikler! 1 Çevirme Hakkı Kazandın!",
                                                  "Congratulations! You earned 1 Spin Ticket!",
                                                  "¡Enhorabuena! ¡Ganaste 1 Tirada!", "Parabéns! Ganhaste 1 Rodada!",
                                                  "Congratulazioni! Hai vinto 1 Giro!"}};
inline constexpr LocalizedText WHEEL_PRIZE_TITLE{{"ŞANS ÇARKI ÖDÜLÜ", "LUCKY WHEEL PRIZE", "PREMIO DE LA RULETA",
                                                  "PRÉMIO DA RODA", "ŞANS ÇARKI ÖDÜLÜ"}};
// Follows the free-spin text on the status line, the same Turkish word in every language.
inline constexpr std::string_view WHEEL_READY_SUFFIX = " Hazır!";

}  // namespace zf
