// Scopes over the kit's state: model-coordinate mode, and a kernel model pushed on the kit's model
// stack (through the process's Formcore loader).
#pragma once

#include "Formcore.h"
#include "Lib/KitErrorLevel.h"
#include "KitModel.h"

// The kit's model-coordinate mode on for a scope; the previous mode comes back afterwards.
class ModelCoordinates {
public:
    ModelCoordinates() : m_previous(rbSetMcMode(1)) {}
    ~ModelCoordinates() { rbSetMcMode(m_previous); }
    ModelCoordinates(const ModelCoordinates&) = delete;
    ModelCoordinates& operator=(const ModelCoordinates&) = delete;

private:
    int m_previous;
};

// The kernel model pushed for a scope and popped afterwards.
class PushedModel {
public:
    explicit PushedModel(int model) { g_pcFormcore->prPushModel(model); }
    ~PushedModel() { g_pcFormcore->prPopModel(); }
    PushedModel(const PushedModel&) = delete;
    PushedModel& operator=(const PushedModel&) = delete;
};

// The bracket of a display-list operation that reads the kernel: the model pushed (with model-coordinate
// mode on when asked); afterwards the model popped, the mode restored and a kit error of level 2 or more
// cleared, so that a failed read does not poison the next command.
class KernelScope {
public:
    KernelScope(int model, bool modelCoordinates) : m_previousMode(modelCoordinates ? rbSetMcMode(1) : -1)
    {
        g_pcFormcore->prPushModel(model);
    }
    ~KernelScope()
    {
        g_pcFormcore->prPopModel();
        if (m_previousMode >= 0)
            rbSetMcMode(m_previousMode);
        ClearedKitFailure();
    }
    KernelScope(const KernelScope&) = delete;
    KernelScope& operator=(const KernelScope&) = delete;

private:
    int m_previousMode;
};
