/*
 * Tests requireWebUrl. It accepts http and https links that have a host. It throws Error for any
 * other string, and the message quotes the refused text.
 */
#include "host/web_url.h"

#include <gtest/gtest.h>

#include "world/error.h"

namespace twinnel::host {
namespace {

TEST(WebUrl, AcceptsHttpAndHttpsLinks) {
  // The scheme is matched regardless of case, and ports, queries and fragments are accepted.
  for (const char* url : {"https://example.org/manual", "http://example.org",
                          "HTTPS://Example.org/a?b=c#d", "https://example.org:8443/path"}) {
    SCOPED_TRACE(url);
    EXPECT_NO_THROW(requireWebUrl(url));
  }
}

TEST(WebUrl, RefusesEverythingElse) {
  // Refused: other schemes, text before or after the link, an embedded newline, no host, a missing
  // "//", a leading space, an empty string, and a scheme with extra letters.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:someone@example.org",
                          "tel:+441234567", "ftp://example.org", "xdg-open https://example.org",
                          "https://example.org; rm -rf ~", "https://example.org\nsecond",
                          "https://", "https:///path", "http:example.org", "example.org",
                          " https://example.org", "", "httpsx://example.org"}) {
    SCOPED_TRACE(url);
    EXPECT_THROW(requireWebUrl(url), Error);
  }
}

TEST(WebUrl, SaysWhichLinkWasRefused) {
  try {
    requireWebUrl("file:///tmp/x");
    FAIL() << "expected an error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "refused to open \"file:///tmp/x\": only http and https links open");
  }
}

}  // namespace
}  // namespace twinnel::host
