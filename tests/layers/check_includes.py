"""Fails when a folder of src/ includes one that is not below it, or reaches for the widgets behind the controls."""
import re
import sys
from pathlib import Path

LAYERS = [["platform"], ["common"], ["model", "controls"], ["paper"], ["shell", "finishing", "image_options"],
          ["special_pages", "booklet_watermark", "job_notes", "vorn"], ["paper_output", "advanced"]]

allowed = {folder: sum(LAYERS[:height], []) for height, layer in enumerate(LAYERS) for folder in layer}
allowed.update(accounting=["common", "platform"], host=["platform"])

source = Path(sys.argv[1])
faults = []
for file in sorted(source.rglob("*.cpp")) + sorted(source.rglob("*.h")):
    folder = file.relative_to(source).parts[0]
    for included, inner in re.findall(r'^#include "(\w+)/(widgets/)?', file.read_text(), re.MULTILINE):
        if included not in [folder] + allowed[folder] or (inner and folder not in ("platform", "host")):
            faults.append(f"{file} includes {included}/{inner}")
sys.exit("\n".join(faults) or None)
