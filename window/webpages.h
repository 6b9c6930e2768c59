#pragma once
// The four pages of the product's web site, opened in the default browser.
// A page that cannot be opened is not reported.
class Platform;
class QString;

void OpenHomePage(Platform& platform);
void OpenOnlineHelp(Platform& platform);
void OpenTryUsPage(Platform& platform);
void OpenThankYouPage(Platform& platform);

// The site's base address: scheme and host, without a trailing slash.
QString SiteAddress();
