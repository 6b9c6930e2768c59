/*
 * Opens the site's pages by joining a fixed path to one base address and passing the result to
 * Platform.
 */
#include "webpages.h"

#include <QString>

#include "platform.h"

namespace {

void OpenPage(Platform& platform, const char* path) {
  platform.OpenUrl(SiteAddress() + QString::fromLatin1(path));
}

}  // namespace

// QUORVANE_SITE must be a string literal, because QStringLiteral builds its data at compile time.
QString SiteAddress() { return QStringLiteral(QUORVANE_SITE); }

void OpenHomePage(Platform& platform) { OpenPage(platform, ""); }
void OpenOnlineHelp(Platform& platform) { OpenPage(platform, "/quorvane-help/"); }
void OpenTryUsPage(Platform& platform) { OpenPage(platform, "/try-us-quorvane.html"); }
void OpenThankYouPage(Platform& platform) {
  OpenPage(platform, "/thankyou-for-using-quorvane.php");
}
