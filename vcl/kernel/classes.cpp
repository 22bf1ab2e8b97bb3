/*
 * Keeps the ownership tree of components: each enters its owner's list when constructed and leaves
 * it when destroyed, and an owner destroys what it still owns.
 */
#include "vcl/classes.h"

#include <algorithm>

#include "vcl/sysutils.h"

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_) owner_->components_.push_back(this);
}

// The loop ends because each child's own destructor erases it from this list.
TComponent::~TComponent() {
  while (!components_.empty()) delete components_.back();
  if (owner_) {
    auto& siblings = owner_->components_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (TComponent* component : components_)
    if (SameText(component->Name(), name)) return component;
  return nullptr;
}
