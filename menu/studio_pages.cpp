/*
 * Joins the site's address and a page's path into a URL for the system browser, and shortens the
 * same address for display. Both drop trailing slashes first; an empty URL is the sign of a
 * missing site, which open_studio_page logs instead of opening.
 */
#include "menu/studio_pages.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace zf {

namespace {

std::string_view without_trailing_slashes(std::string_view address) {
    while (address.ends_with('/')) address.remove_suffix(1);
    return address;
}

}  // namespace

std::string studio_page_url(std::string_view site, std::string_view path) {
    const std::string_view base = without_trailing_slashes(site);
    // An address made only of slashes also ends up here. Otherwise the path must bring its own
    // leading slash, as none is added.
    if (base.empty()) return {};
    return std::string(base) + std::string(path);
}

std::string studio_address_for_display(std::string_view site) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (site.starts_with(scheme)) site.remove_prefix(scheme.size());
    }
    return std::string(without_trailing_slashes(site));
}

void open_studio_page(std::string_view site, std::string_view path, std::string_view log_prefix,
                      std::string_view page_name) {
    const std::string url = studio_page_url(site, path);
    if (url.empty()) {
        log_line(std::string(log_prefix) + "No " + std::string(page_name) +
                 " to open: the studio's web address is not set (build setting ZF_STUDIO_WEB_URL).");
        return;
    }
    device_open_url(url);
}

}  // namespace zf
