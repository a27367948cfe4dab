/*
 * Tests that contentTypeFor picks a MIME type from the extension of the last path segment only.
 * Hashed file names keep their type, .columnar is served as application/json and .opus as
 * audio/ogg. A dot in a folder name, an extension before ".gz", a name with no extension, the root
 * path and unknown extensions all fall back to application/octet-stream.
 */
#include "host/content_type.h"

#include <gtest/gtest.h>

namespace twinnel::host {
namespace {

struct ContentTypeCase {
  const char* path;
  const char* contentType;
};

class ContentTypeTest : public ::testing::TestWithParam<ContentTypeCase> {};

TEST_P(ContentTypeTest, FollowsTheExtension) {
  EXPECT_EQ(contentTypeFor(GetParam().path), GetParam().contentType);
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, ContentTypeTest,
    ::testing::Values(ContentTypeCase{"/assets/campaign.columnar", "application/json"},
                      ContentTypeCase{"/assets/campaign-0a1b2c3d.json", "application/json"},
                      ContentTypeCase{"/assets/sprites-0a1b2c3d.webp", "image/webp"},
                      ContentTypeCase{"/icon-512.png", "image/png"},
                      ContentTypeCase{"/assets/jump-0a1b2c3d.opus", "audio/ogg"},
                      ContentTypeCase{"/assets/font.woff2", "font/woff2"},
                      ContentTypeCase{"/index.html", "text/html"},
                      ContentTypeCase{"/assets/main.js", "text/javascript"},
                      ContentTypeCase{"/assets/style.css", "text/css"},
                      ContentTypeCase{"/icons/icon.ico", "image/x-icon"},
                      ContentTypeCase{"/assets/manual.md", "text/markdown"},
                      ContentTypeCase{"/assets/data.bin", "application/octet-stream"},
                      ContentTypeCase{"/assets/README", "application/octet-stream"},
                      ContentTypeCase{"/assets.json/readme", "application/octet-stream"},
                      ContentTypeCase{"/assets/archive.json.gz", "application/octet-stream"},
                      ContentTypeCase{"/", "application/octet-stream"}));

}  // namespace
}  // namespace twinnel::host
