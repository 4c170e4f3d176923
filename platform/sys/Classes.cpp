/*
 * Keeps the ownership tree: an owner's list and each component's owner_ are changed together, and
 * destroying an owner deletes what it owns.
 */
#include "platform/sys/Classes.h"

#include <algorithm>

namespace vcl {

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    // Without this the owner would later delete a component that is already gone.
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    destroying_ = true;
    // Owned components go last-created first; each removes itself from the list.
    while (!components_.empty()) {
        TComponent* c = components_.back();
        // Cleared first, so the component's destructor does not call back into this list. Reading
        // back() afresh each time allows for destructors that change it.
        c->owner_ = nullptr;
        components_.pop_back();
        delete c;
    }
}

void TComponent::SetName(const QString& name) { name_ = name; }

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    const auto& list = owner_->components_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(const QString& name) const {
    if (name.isEmpty()) return nullptr;
    for (TComponent* c : components_)
        if (c->name_.compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* c) {
    if (!c || c->owner_ == this) return;
    // A component has one owner at most, so it leaves the old one first.
    if (c->owner_) c->owner_->RemoveComponent(c);
    c->owner_ = this;
    components_.push_back(c);
}

// Detaches without deleting; a component not in the list is left untouched.
void TComponent::RemoveComponent(TComponent* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end()) {
        components_.erase(it);
        c->owner_ = nullptr;
    }
}

} // namespace vcl
