#pragma once

#include "app/form1.h"
#include "search/search_engines.h"
#include "support/fake_services.h"
#include "support/local_http_server.h"

#include <memory>

// A main window over test doubles, in its own program folder holding the shipped data, with the
// vendor site served from 127.0.0.1.
struct Form1Fixture : FakeServices
{
    explicit Form1Fixture(TempAppDir::Content content = TempAppDir::Content::ShippedData);

    LocalHttpServer vendorSite;
    SearchEngineSettings engines;
    std::unique_ptr<Form1> form;

    // Builds the window; the start-up sequence is left to the test.
    Form1 &build();
};
