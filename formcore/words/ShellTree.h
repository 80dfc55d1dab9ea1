// The shell tree: (body, shell) nodes whose children stand for the pieces a shell was divided into, so that every
// piece of one body can be divided against every piece of another while the pieces multiply.
#pragma once

#include <list>
#include <memory>

struct ShellTreeNode {
    int body = 0;
    int shell = 0;
    // None for a leaf, which stands for its shell; else the node stands for the union of its children.
    std::unique_ptr<std::list<ShellTreeNode>> children;
};

// body := 0, shell := 0, no children.
ShellTreeNode& ClearShellTreeNode(ShellTreeNode& node);
ShellTreeNode& InitShellTreeNode(ShellTreeNode& node, int body, int shell);
// Deletes every child, depth first, and the list; a leaf stays as it is.
void DestroyShellTreeChildren(ShellTreeNode& node);
// Gives a leaf children: the listed shells of the body that are alive surface or solid shells without a degenerate
// loop, in the reverse order of the list. 0 (nothing changed) when the node already has children, else 1.
int ExpandShellTreeNode(ShellTreeNode& node, int body, int count, const int* shells);
