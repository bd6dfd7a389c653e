// "CSV/Action.csv": the bomb and the time bonus that a piece may carry, and every animation that has to be
// loaded at start-up though no other table names it.
#pragma once

#include "Classes/data/KindColumns.h"

struct ObjAction {
    std::string key;
    std::string armature;
    std::string animationFile;  // empty for none

    std::vector<std::string> animationFiles() const { return numberedFiles(animationFile, 0); }
};

class ActionData {
public:
    static ActionData* SharedActionData() { return Shared<ActionData>::get(); }

    void initData();

    const std::vector<ObjAction>& GetActionData() const { return table_.records(); }
    // The last row for an unknown key.
    const ObjAction& GetObjActionByKey(std::string_view key) const {
        return table_.findOrLast(&ObjAction::key, key);
    }
    std::vector<std::string> animationFiles() const { return animationFilesOf(GetActionData()); }

private:
    Table<ObjAction> table_;
};
