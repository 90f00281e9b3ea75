// The title screen's text table. SUBTITLE holds the studio's name and the bullet, VISIT_WEB
// the arrow; the web address is put to them when the text is asked for.
#include "menu/title_texts.h"

#include <algorithm>

#include "menu/studio_pages.h"

namespace zf {

namespace {

// Looks up the title screen's texts by key and language and steps through the language codes.
// title_text reads the constant table, then joins the studio's address to the two keys that carry
// it. The separator here must equal the end of each SUBTITLE text byte for byte, or the bullet
// stays behind when there is no address.
constexpr std::string_view SUBTITLE_SEPARATOR = "  \u2022  ";

constexpr TextRow TITLE_TEXT_ROWS[] = {
    {"TITLE", {{"ZORVAN FUTBOL", "ZORVAN FUTBOL", "ZORVAN FUTBOL", "ZORVAN FUTBOL", "ZORVAN FUTBOL"}}},
    {"SUBTITLE",
     {{"VELMOR ST\u00DCDYO  \u2022  ", "VELMOR STUDIO  \u2022  ", "VELMOR STUDIO  \u2022  ",
       "VELMOR STUDIO  \u2022  ", "VELMOR STUDIO  \u2022  "}}},
    {"STUDIO_NAME", {{"VELMOR ST\u00DCDYO", "VELMOR STUDIO", "VELMOR STUDIO", "VELMOR STUDIO", "VELMOR STUDIO"}}},
    {"PRESENTS", {{"SUNAR", "PRESENTS", "PRESENTA", "APRESENTA", "PRESENTA"}}},
    {"PLAY_NOW", {{"HEMEN OYNA", "PLAY NOW", "JUGAR AHORA", "JOGAR AGORA", "GIOCA ORA"}}},
    {"GUEST",
     {{"M\u0130SAF\u0130R G\u0130R\u0130\u015E\u0130", "PLAY AS GUEST", "JUGAR COMO INVITADO", "JOGAR COMO CONVIDADO",
       "GIOCA COME OSPITE"}}},
    {"LOGIN_PLAY",
     {{"Google Play ile Ba\u011Flan", "Sign in with Google Play", "Iniciar con Google Play", "Entrar com Google Play",
       "Accedi con Google Play"}}},
    {"PLAY_CONNECTED",
     {{"Google Play Ba\u011Fland\u0131", "Google Play Connected", "Conectado con Google Play",
       "Conectado ao Google Play", "Connesso a Google Play"}}},
    {"CONNECTING", {{"BA\u011ELANILIYOR", "CONNECTING", "CONECTANDO", "CONECTANDO", "CONNESSIONE..."}}},
    {"PRIVACY",
     {{"Gizlilik Politikas\u0131", "Privacy Policy", "Pol\u00EDtica de Privacidad", "Pol\u00EDtica de Privacidade",
       "Informativa sulla Privacy"}}},
    {"PRIVACY_TITLE",
     {{"G\u0130ZL\u0130L\u0130K POL\u0130T\u0130KASI", "PRIVACY POLICY", "POL\u00CDTICA DE PRIVACIDAD",
       "POL\u00CDTICA DE PRIVACIDADE", "INFORMATIVA SULLA PRIVACY"}}},
    {"CLOSE", {{"KAPAT", "CLOSE", "CERRAR", "FECHAR", "CHIUDI"}}},
    {"VISIT_WEB", {{" \u2197", " \u2197", " \u2197", " \u2197", " \u2197"}}},
    {"SKIP_HINT",
     {{"Ge\u00E7mek i\u00E7in dokunun", "Tap to skip", "Toca para saltar", "Toque para pular", "Tocca per saltare"}}},
};

struct LangDisplay {
    std::string_view code;
    std::string_view shown;
};
constexpr LangDisplay LANG_DISPLAY[] = {{"TR", "TR"}, {"ENG", "EN"}, {"ESP", "ES"}, {"POR", "PT"}, {"ITA", "IT"}};

constexpr TextTable TITLE_TEXTS{TITLE_TEXT_ROWS, LanguageFallback::English};

}  // namespace

const TextTable& title_texts() { return TITLE_TEXTS; }

std::string title_text(std::string_view key, std::string_view lang, std::string_view studio_web_url) {
    // value_or turns an unknown key into its own text, so a mistyped key shows up on the screen
    // instead of an empty label.
    std::string text(TITLE_TEXTS.text(lang, key).value_or(key));
    const std::string address = studio_address_for_display(studio_web_url);
    if (key == "VISIT_WEB") return address + text;
    // SUBTITLE is cut by bytes, not characters: in UTF-8 the separator takes 2 + 3 + 2 = 7, so the
    // 20 bytes of the English text become the 13 of "VELMOR STUDIO".
    if (key != "SUBTITLE") return text;
    // Without an address the bullet would point at nothing.
    if (address.empty() && text.ends_with(SUBTITLE_SEPARATOR)) text.resize(text.size() - SUBTITLE_SEPARATOR.size());
    return text + address;
}

std::string_view lang_display(std::string_view lang) {
    for (const LangDisplay& entry : LANG_DISPLAY) {
        if (entry.code == lang) return entry.shown;
    }
    // Like the table's entries, this is a literal, so the returned view stays valid after the
    // call.
    return "TR";
}

std::string_view next_lang(std::string_view lang) {
    const auto at = std::find(LANG_CYCLE.begin(), LANG_CYCLE.end(), lang);
    // "ITA" has index 4 and (4 + 1) % 5 = 0 gives "TR". An unknown code takes index 0 and so moves
    // on to "ENG".
    const size_t index = at == LANG_CYCLE.end() ? 0 : static_cast<size_t>(at - LANG_CYCLE.begin());
    return LANG_CYCLE[(index + 1) % LANG_CYCLE.size()];
}

}  // namespace zf
