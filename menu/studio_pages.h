// Pages of the studio's web site in the system browser. The site's address is a build
// setting; a build without one shows no address and opens no page, and says so.
#pragma once

#include <string>
#include <string_view>

namespace zf {

inline constexpr std::string_view STUDIO_PRIVACY_PATH = "/privacy.html";
inline constexpr std::string_view STUDIO_LEADERBOARD_PATH = "/liderlik-tablosu/";

// The address of a page of the site (its home page for an empty path); empty without a site.
std::string studio_page_url(std::string_view site, std::string_view path);

// The site's address as the screens show it: without its scheme and trailing slashes.
std::string studio_address_for_display(std::string_view site);

// Opens a page of the site; without a site it writes, after the caller's prefix, that the
// page (named for the reader) is not opened.
void open_studio_page(std::string_view site, std::string_view path, std::string_view log_prefix,
                      std::string_view page_name);

}  // namespace zf
