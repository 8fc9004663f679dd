/*
 * Checks that DataNodeManager reaches the same tree node through dots, slashes or backslashes.
 */
#include "framework/datanode/data_node_manager.h"

#include <gtest/gtest.h>

TEST(DataNodeManager, PathsReachTheSameNodesWhateverTheSeparator) {
  fw::DataNodeManager nodes;
  nodes.SetData("Player.Gold", 120);
  nodes.SetData("Player/Name", std::string("Captain"));
  EXPECT_EQ(nodes.GetData<int>("Player\\Gold"), 120);
  EXPECT_EQ(nodes.GetData<std::string>("Player.Name"), "Captain");
  // A stored int is not converted, so asking for a float gives no value.
  EXPECT_EQ(nodes.GetData<float>("Player.Gold"), std::nullopt);  // another type
  EXPECT_EQ(nodes.GetNode("Player.Gold")->FullName(), "Player.Gold");
  EXPECT_EQ(nodes.GetNode("Player")->ChildCount(), 2);
  // An empty name at any place in the path makes it invalid.
  for (const char* bad : {"", "Player..Gold", ".Player", "Player."})
    EXPECT_EQ(nodes.GetNode(bad), nullptr) << bad;
  EXPECT_TRUE(nodes.RemoveNode("Player.Gold"));
  EXPECT_EQ(nodes.GetNode("Player.Gold"), nullptr);
  EXPECT_FALSE(nodes.RemoveNode("Player.Gold"));
}
