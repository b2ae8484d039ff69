/*
 * Serves small vendor pages from a local server and points the vendor addresses at them in the
 * constructor, before build() hands them to a window.
 */
#include "support/form1_fixture.h"

Form1Fixture::Form1Fixture(TempAppDir::Content content) : FakeServices(content)
{
    vendorSite.serve("/", "<html><body style='margin:13px'>vendor</body></html>");
    vendorSite.serve("/tj.html", "<html><body>count</body></html>");
    vendorSite.serve("/html/wz.html", "<html><body style='margin:13px'>sites</body></html>");
    vendorSite.serve("/music.html", "<html><body style='margin:13px'>music</body></html>");
    vendor.VendorSiteBase = vendorSite.baseUrl();
    // The base address ends in a slash, so the page name follows it directly.
    vendor.MusicPlayerUrl = vendorSite.baseUrl() + "music.html";
}

Form1 &Form1Fixture::build()
{
    form = std::make_unique<Form1>(services, vendor, engines);
    return *form;
}
