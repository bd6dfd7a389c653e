// The ad plan, which comes with the analytics service's remote configuration so that it can change without
// a new build, and the moments of a level at which an ad could show.
#pragma once

#include "Classes/app/OpJni.h"
#include "Classes/app/StringUtil.h"

class qova_ADMgr {
public:
    qova_ADMgr() = delete;

    // Stores the plan in UserData once the configuration has arrived, and shows the banner if the plan has
    // one.
    static void initData();
    static void showBanner();

    static void callWin() { OpJni::callWin(); }
    static void callLose() { OpJni::callFail(); }
    static void callPause() { OpJni::callPause(); }

    static bool isShowStory();
    static void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces) {
        splitAtRuns(text, delimiters, pieces);
    }
};
