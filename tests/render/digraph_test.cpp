/*
 * Tests Digraph. beginRebuild sets the node list and drops old edges, and addEdge links known
 * nodes. topologicalSortInPlace puts sources before targets while keeping the given node order
 * where edges allow, and forEachBrokenEdgeFrom reports the edges it had to break to end cycles.
 * hasEdge and scanForEdgeToMatching query the current edges.
 */
#include "render/depth/digraph.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "world/error.h"

namespace twinnel::render {
namespace {

using Nodes = std::vector<Digraph::Node>;

// Copies the sort result into a vector for comparison.
Nodes sortedNodes(Digraph& graph) {
  const auto sorted = graph.topologicalSortInPlace();
  return {sorted.begin(), sorted.end()};
}

Nodes brokenEdgesFrom(const Digraph& graph, Digraph::Node node) {
  Nodes targets;
  // The callback gets each broken edge's target together with the caller's accumulator.
  graph.forEachBrokenEdgeFrom(node, targets, [](Digraph::Node to, Nodes& into) { into.push_back(to); });
  return targets;
}

TEST(Digraph, WithoutEdgesKeepsTheNodeOrder) {
  Digraph graph;
  graph.beginRebuild(Nodes{7, 3, 9, 0});
  EXPECT_EQ(sortedNodes(graph), (Nodes{7, 3, 9, 0}));
}

TEST(Digraph, DrawsEachEdgesSourceFirst) {
  Digraph graph;
  graph.beginRebuild(Nodes{0, 1, 2, 3});
  graph.addEdge(3, 0);
  graph.addEdge(2, 1);
  graph.addEdge(3, 2);
  // 3 must precede 0 and 2, and 2 must precede 1; keeping the given order wherever else it can
  // gives 3, 0, 2, 1.
  EXPECT_EQ(sortedNodes(graph), (Nodes{3, 0, 2, 1}));
  EXPECT_TRUE(graph.hasEdge(3, 0));
  EXPECT_FALSE(graph.hasEdge(0, 3));
}

TEST(Digraph, BreaksOneEdgeOfACycleAndReportsIt) {
  Digraph graph;
  graph.beginRebuild(Nodes{10, 11, 12});
  graph.addEdge(12, 11);
  graph.addEdge(11, 10);
  graph.addEdge(10, 12);
  // The cycle 12 to 11 to 10 to 12 is cut at the edge 10 to 12, which is reported from 10 only.
  EXPECT_EQ(sortedNodes(graph), (Nodes{12, 11, 10}));
  EXPECT_EQ(brokenEdgesFrom(graph, 10), (Nodes{12}));
  EXPECT_TRUE(brokenEdgesFrom(graph, 11).empty());
  EXPECT_TRUE(brokenEdgesFrom(graph, 12).empty());
}

TEST(Digraph, ARebuildForgetsTheOldEdgesAndNodes) {
  Digraph graph;
  graph.beginRebuild(Nodes{0, 1});
  graph.addEdge(0, 1);
  graph.addEdge(1, 0);
  sortedNodes(graph);
  graph.beginRebuild(Nodes{1, 2});
  EXPECT_FALSE(graph.hasEdge(0, 1));
  EXPECT_TRUE(brokenEdgesFrom(graph, 1).empty());
  EXPECT_EQ(sortedNodes(graph), (Nodes{1, 2}));
  // Node 0 is gone after the rebuild, so an edge from it throws.
  EXPECT_THROW(graph.addEdge(0, 2), Error);
}

TEST(Digraph, KeepsDuplicateEdges) {
  Digraph graph;
  graph.beginRebuild(Nodes{0, 1});
  graph.addEdge(1, 0);
  graph.addEdge(1, 0);
  // A repeated edge adds no cycle and leaves a single order.
  EXPECT_EQ(sortedNodes(graph), (Nodes{1, 0}));
}

TEST(Digraph, ScansSourcesThatMatch) {
  Digraph graph;
  graph.beginRebuild(Nodes{0, 1, 2});
  graph.addEdge(1, 2);
  // True when some edge into node 2 has a source the predicate accepts; node 1 has no incoming
  // edges.
  EXPECT_TRUE(graph.scanForEdgeToMatching(2, [](Digraph::Node node) { return node == 1; }));
  EXPECT_FALSE(graph.scanForEdgeToMatching(2, [](Digraph::Node node) { return node == 0; }));
  EXPECT_FALSE(graph.scanForEdgeToMatching(1, [](Digraph::Node) { return true; }));
}

TEST(Digraph, AnEdgeToANodeNotInTheGraphFails) {
  Digraph graph;
  graph.beginRebuild(Nodes{0, 1});
  try {
    graph.addEdge(0, 5);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "addEdge with a node not in the graph");
  }
}

TEST(Digraph, QueriesAboutNodesNotInTheGraphFindNothing) {
  Digraph graph;
  graph.beginRebuild(Nodes{0, 1});
  graph.addEdge(0, 1);
  // Unlike addEdge, queries about unknown nodes answer false or nothing instead of throwing.
  EXPECT_FALSE(graph.hasEdge(0, 40));
  EXPECT_FALSE(graph.hasEdge(40, 1));
  EXPECT_FALSE(graph.scanForEdgeToMatching(40, [](Digraph::Node) { return true; }));
  EXPECT_TRUE(brokenEdgesFrom(graph, 40).empty());
}

TEST(Digraph, EveryUnbrokenEdgeIsKeptInALargerTangle) {
  Digraph graph;
  Nodes nodes;
  for (Digraph::Node node = 0; node < 50; ++node) nodes.push_back(node);
  graph.beginRebuild(nodes);
  for (Digraph::Node node = 0; node < 50; ++node) {
    // Each node gets two edges, for example 0 to 3 and 0 to 11, which tangle into many cycles;
    // every edge not reported broken must point forward in the order.
    graph.addEdge(node, (node * 7 + 3) % 50);
    graph.addEdge(node, (node * 13 + 11) % 50);
  }
  const Nodes sorted = sortedNodes(graph);
  std::vector<std::size_t> place(50);
  for (std::size_t i = 0; i < sorted.size(); ++i) place[sorted[i]] = i;
  ASSERT_EQ(sorted.size(), 50u);
  for (Digraph::Node node = 0; node < 50; ++node) {
    const Nodes broken = brokenEdgesFrom(graph, node);
    for (const Digraph::Node to : {(node * 7 + 3) % 50, (node * 13 + 11) % 50}) {
      if (std::find(broken.begin(), broken.end(), to) == broken.end()) {
        EXPECT_LT(place[node], place[to]) << node;
      }
    }
  }
}

}  // namespace
}  // namespace twinnel::render
