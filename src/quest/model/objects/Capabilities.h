#pragma once

#include <memory>

// What a map object can do beside standing somewhere. Ask with `object->As<RotateableQuestMapObject>()`.

namespace QuestModel {

class QuestMapActivator;

/// Something for the player to visit, light, collect or deliver.
class RequireableQuestMapObject {
public:
    virtual ~RequireableQuestMapObject() = default;
    virtual bool IsRequired() const = 0;
    virtual bool IsRequirementCompleted() const = 0;
};

/// A place where a program may have to end.
class DestinationableQuestMapObject {
public:
    virtual ~DestinationableQuestMapObject() = default;
    virtual bool IsFinalDestination() const = 0;
};

/// Something that the hero switches on and off.
class ActivableQuestMapObject {
public:
    virtual ~ActivableQuestMapObject() = default;
    virtual bool IsActivated() const = 0;
    virtual void SetIsActivated(bool value) = 0;
};

/// Something that the teacher may have running from the start.
class InitiallyActivableQuestMapObject {
public:
    virtual ~InitiallyActivableQuestMapObject() = default;
    virtual bool CanSetInitiallyActivatedState() const { return true; }
    virtual bool IsInitiallyActivated() const = 0;
    virtual void SetIsInitiallyActivated(bool value) = 0;
};

/// Something that the teacher may have done from the start.
class InitiallyCompletableQuestMapObject {
public:
    virtual ~InitiallyCompletableQuestMapObject() = default;
    virtual bool CanSetInitiallyCompletedState() const { return true; }
    virtual bool IsInitiallyCompleted() const = 0;
    virtual void SetIsInitiallyCompleted(bool value) = 0;
};

/// Something that a lever can drive.
class ActivatorAwareQuestMapObject {
public:
    virtual ~ActivatorAwareQuestMapObject() = default;
    virtual bool CanHaveActivator() const { return true; }
    bool HasActivator() const { return GetActivator() != nullptr; }
    virtual std::shared_ptr<QuestMapActivator> GetActivator() const = 0;
    virtual void SetActivator(std::shared_ptr<QuestMapActivator> value) = 0;
};

/// Something that can be turned where it stands.
class RotateableQuestMapObject {
public:
    virtual ~RotateableQuestMapObject() = default;
    virtual bool CanRotateRight() const { return true; }
    virtual bool CanRotateLeft() const { return true; }
    virtual bool CanRotate180() const { return true; }
    virtual void RotateRight() = 0;
    virtual void RotateLeft() = 0;
    virtual void Rotate180() = 0;
};

/// Something that fits in the backpack.
class InventoriableQuestMapObject {
public:
    virtual ~InventoriableQuestMapObject() = default;
};

}  // namespace QuestModel
