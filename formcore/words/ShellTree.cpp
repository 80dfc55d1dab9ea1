/*
 * Builds and tears down the shell tree, where the children pointer alone tells a leaf from a
 * divided node: expanding sets it, clearing or destroying resets it.
 */
#include "ShellTree.h"

#include "KitLists.h"

namespace {

constexpr int kSurfaceShell = 2;
constexpr int kSolidShell = 3;

bool QualifiesAsChild(int body, int shell)
{
    if (rbLStatus(body, shell) != 1)
        return false;
    const int type = rbShType(body, shell);
    if (type != kSurfaceShell && type != kSolidShell)
        return false;
    // One degenerate loop rules out the whole shell; a shell without loops passes.
    for (const int loop : ShellLoops(body, shell))
        if (moChkDeLoop(body, loop) == 1)
            return false;
    return true;
}

}  // namespace

ShellTreeNode& ClearShellTreeNode(ShellTreeNode& node)
{
    return InitShellTreeNode(node, 0, 0);
}

ShellTreeNode& InitShellTreeNode(ShellTreeNode& node, int body, int shell)
{
    node.body = body;
    node.shell = shell;
    node.children.reset();
    return node;
}

void DestroyShellTreeChildren(ShellTreeNode& node)
{
    if (!node.children)
        return;
    for (ShellTreeNode& child : *node.children)
        DestroyShellTreeChildren(child);
    node.children.reset();
}

int ExpandShellTreeNode(ShellTreeNode& node, int body, int count, const int* shells)
{
    if (node.children)
        return 0;
    // The list is made before any shell is tested, so a node whose shells all fail ends with an
    // empty list: it is no longer a leaf, and a second call returns 0.
    node.children = std::make_unique<std::list<ShellTreeNode>>();
    for (int i = 0; i < count; ++i)
        if (QualifiesAsChild(body, shells[i]))
            InitShellTreeNode(node.children->emplace_front(), body, shells[i]);
    return 1;
}
