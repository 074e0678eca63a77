"""Writes the body part sprites and skeleton.json under assets/Sprites/Character."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from character import build_nodes, write_skeleton, write_sprites  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites")
write_sprites(ROOT)
write_skeleton(os.path.join(ROOT, "Character", "skeleton.json"), build_nodes())
