#include "form1_fixture.h"

Form1Fixture::Form1Fixture(TempAppDir::Content content) : dir(content)
{
    vendorSite.serve("/", "<html><body style='margin:13px'>vendor</body></html>");
    vendorSite.serve("/tj.html", "<html><body>count</body></html>");
    vendorSite.serve("/html/wz.html", "<html><body style='margin:13px'>sites</body></html>");
    vendorSite.serve("/music.html", "<html><body style='margin:13px'>music</body></html>");
}

Form1 &Form1Fixture::build()
{
    FixedSettings fixed;
    fixed.VendorSiteBase = vendorSite.baseUrl();
    fixed.MusicPlayerUrl = vendorSite.baseUrl() + "music.html";
    services = std::make_unique<Services>(
        Services{dir.appDir(), fixed, messages, dialogs, launcher, browser, clock, skin});
    form = std::make_unique<Form1>(*services);
    return *form;
}
