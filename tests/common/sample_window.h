// A window with one control of each kind that the shared services work on.
#pragma once

#include "platform/list_view.h"
#include "platform/window.h"
#include "support/test_support.h"

namespace corvane {

inline Bundle SampleBundle()
{
    return Bundle::open(SourcePath("tests/common/Sample.bundle"));
}

class SampleWindowTest : public testing::Test {
protected:
    TemporaryHome home;
    Bundle bundle = SampleBundle();
    NibWindow window{bundle, "Sample", "Sample"};
    Control field = window[{"Test", 1}];
    Control comboBox = window[{"Test", 2}];
    Control popup = window[{"Test", 3}];
    Control spinField = window[{"Test", 4}];
    Control arrows = window[{"Test", 5}];
    Control slider = window[{"Test", 6}];
    Control tabs = window[{"Test", 7}];
    Control firstPane = window[{"Test", 8}];
    Control label = window[{"Test", 9}];
    Control secondPane = window[{"Test", 10}];
    Control textView = window[{"Test", 11}];
    ListView list{window[{"Test", 14}]};
};

} // namespace corvane
