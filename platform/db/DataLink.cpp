// Data sources and the links of data-aware controls.
#include "platform/db/DB.h"

#include <algorithm>

namespace vcl {

// Carries state and events from a dataset through a data source to the links of controls. A
// source's NotifyEvent passes each event to its links first and then fires its own handlers, while
// a link's NotifyEvent turns it into calls that TFieldDataLink answers by looking up its field or
// firing its callbacks. State travels as deUpdateState: each link compares it with its stored
// active_ and editing_ flags and reacts only to a difference. Other events stop at an inactive
// source or link.
TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource() {
    if (dataset_) dataset_->RemoveDataSource(this);
    // Walks a copy, so a link that leaves links_ during the call cannot invalidate the loop.
    for (TDataLink* l : std::vector<TDataLink*>(links_)) l->SourceGone();
}

void TDataSource::SetDataSet(TDataSet* ds) {
    if (ds == dataset_) return;
    if (dataset_) dataset_->RemoveDataSource(this);
    dataset_ = ds;
    if (ds) ds->AddDataSource(this);
    NotifyEvent(deUpdateState, nullptr);
}

void TDataSource::SetEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    NotifyEvent(deUpdateState, nullptr);
}

// A disabled source reports dsInactive even over an open dataset, so its links behave as if it
// were closed.
TDataSetState TDataSource::State() const { return dataset_ && enabled_ ? dataset_->State() : dsInactive; }

void TDataSource::Edit() {
    // dsBrowse also implies a non-null dataset_, since State() gives dsInactive without one.
    if (autoEdit_ && State() == dsBrowse) dataset_->Edit();
}

void TDataSource::DataSetDestroyed() {
    dataset_ = nullptr;
    NotifyEvent(deUpdateState, nullptr);
}

void TDataSource::AddLink(TDataLink* l) {
    if (std::find(links_.begin(), links_.end(), l) == links_.end()) links_.push_back(l);
}

void TDataSource::RemoveLink(TDataLink* l) { links_.erase(std::remove(links_.begin(), links_.end(), l), links_.end()); }

void TDataSource::NotifyEvent(TDataEvent event, TField* field) {
    // Handled ahead of the inactive check below, otherwise links would never learn that the
    // dataset closed.
    if (event == deUpdateState) {
        const TDataSetState st = State();
        for (TDataLink* l : std::vector<TDataLink*>(links_)) l->NotifyEvent(event, field);
        if (st != lastState_) {
            lastState_ = st;
            if (OnStateChange) {
                // Calls a copy, so the handler may replace or clear OnStateChange while it runs.
                auto h = OnStateChange;
                h(this);
            }
        }
        return;
    }
    if (State() == dsInactive) return;
    for (TDataLink* l : std::vector<TDataLink*>(links_)) l->NotifyEvent(event, field);
    switch (event) {
    case deFieldChange:
    case deRecordChange:
        if (OnDataChange) {
            auto h = OnDataChange;
            h(this, event == deFieldChange ? field : nullptr);
        }
        break;
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
        if (OnDataChange) {
            auto h = OnDataChange;
            h(this, nullptr);
        }
        break;
    case deUpdateRecord:
        if (OnUpdateData) {
            auto h = OnUpdateData;
            h(this);
        }
        break;
    default:
        break;
    }
}

TDataLink::TDataLink() = default;

TDataLink::~TDataLink() {
    if (source_) source_->RemoveLink(this);
}

void TDataLink::SetDataSource(TDataSource* ds) {
    if (ds == source_) return;
    if (source_) source_->RemoveLink(this);
    source_ = ds;
    if (ds) ds->AddLink(this);
    UpdateState();
}

TDataSet* TDataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

void TDataLink::SetReadOnly(bool r) {
    if (r == readOnly_) return;
    readOnly_ = r;
    UpdateState();
}

bool TDataLink::Edit() {
    if (!readOnly_ && source_) source_->Edit();
    // editing_ changes only in UpdateState, so this is true only once the dataset's new state has
    // come back through the source; with autoEdit_ off, a browsing dataset stays as it is and the
    // result is false.
    return editing_;
}

void TDataLink::UpdateRecord() {
    // While set, NotifyEvent skips RecordChanged, so storing the control's value does not reload
    // the control midway. It must be cleared on an exception too, or later changes would stay
    // ignored.
    updating_ = true;
    try {
        UpdateData();
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
}

void TDataLink::UpdateState() {
    // Activity is settled before editing, which depends on active_. Going from dsBrowse to dsEdit
    // calls only EditingChanged; closing during an edit calls ActiveChanged, then EditingChanged.
    const bool active = source_ && source_->State() != dsInactive;
    if (active != active_) {
        active_ = active;
        lastRecNo_ = active && DataSet() ? DataSet()->RecNo() : -1;
        ActiveChanged();
    }
    const TDataSetState st = source_ ? source_->State() : dsInactive;
    const bool editing = active_ && (st == dsEdit || st == dsInsert) && !readOnly_;
    if (editing != editing_) {
        editing_ = editing;
        EditingChanged();
    }
}

void TDataLink::NotifyEvent(TDataEvent event, TField* field) {
    if (event == deUpdateState) {
        UpdateState();
        return;
    }
    if (!active_) return;
    switch (event) {
    case deFieldChange:
    case deRecordChange:
        if (!updating_) RecordChanged(event == deFieldChange ? field : nullptr);
        break;
    case deDataSetChange:
        DataSetChanged();
        break;
    case deDataSetScroll: {
        const int now = DataSet() ? DataSet()->RecNo() : -1;
        // Moving from record 5 to 8 gives 3, and back gives -3; a position of 0 or less on either
        // side gives 0.
        const int distance = lastRecNo_ > 0 && now > 0 ? now - lastRecNo_ : 0;
        lastRecNo_ = now;
        DataSetScrolled(distance);
        return;
    }
    case deLayoutChange:
        LayoutChanged();
        break;
    case deUpdateRecord:
        UpdateRecord();
        break;
    case deCheckBrowseMode:
        CheckBrowseMode();
        break;
    case deFocusControl:
        FocusControl(field);
        break;
    default:
        break;
    }
    // Keeps the base for the next scroll distance current when the event moved the record number.
    if (DataSet()) lastRecNo_ = DataSet()->RecNo();
}

void TFieldDataLink::SetFieldName(const QString& n) {
    if (n == fieldName_) return;
    fieldName_ = n;
    UpdateField();
}

void TFieldDataLink::UpdateField() {
    field_ = Active() && DataSet() && !fieldName_.isEmpty() ? DataSet()->FindField(fieldName_) : nullptr;
    modified_ = false;
    if (OnDataChange) OnDataChange();
}

bool TFieldDataLink::CanModify() const {
    return !ReadOnly() && field_ && !field_->ReadOnly() && DataSet() && DataSet()->CanModify();
}

void TFieldDataLink::Reset() { RecordChanged(nullptr); }

void TFieldDataLink::ActiveChanged() {
    UpdateField();
    if (OnActiveChange) OnActiveChange();
}

void TFieldDataLink::EditingChanged() {
    if (OnEditingChange) OnEditingChange();
}

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::RecordChanged(TField* field) {
    if (field == nullptr || field == field_) {
        modified_ = false;
        if (OnDataChange) OnDataChange();
    }
}

void TFieldDataLink::UpdateData() {
    if (modified_) {
        // If the handler throws, modified_ stays set and the next UpdateData tries again.
        if (OnUpdateData) OnUpdateData();
        modified_ = false;
    }
}

} // namespace vcl
