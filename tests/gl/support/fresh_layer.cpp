// Every test of the suite starts on the layer and the framework as a program finds them when
// it starts, whatever the tests before it left behind: their windows are destroyed, their native
// windows, contexts and cursors given back, so that the whole suite runs in one process as well
// as one test per process.
#include "module_state.h"
#include "support/fresh_framework.h"

#include <gtest/gtest.h>

namespace orvex::test {
namespace {

class FreshLayer : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    platform::reset_layer_state();
    RESTOREFRAMEWORKSTART();
  }
};

const bool kListening = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshLayer);
  return true;
}();

} // namespace
} // namespace orvex::test
