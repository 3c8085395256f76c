// Flow-field indices of a case: remaining-oil potential, flow intensity, the four flow-field
// classes and the patches of favourable classes, all added to the restart result as ordinary
// per-report-time properties indexed by active cell.

#include "results/AnalysisCodes.h"
#include "results/AnalysisInputs.h"
#include "results/tlvReservoirModel.h"

#include <cmath>
#include <cstdlib>

namespace {

// Builds per-cell fields in a chain of steps that exchange data only through named arrays in the
// restart result. ComputeOilPotential and ComputeFlowDynamics write the potential and the log
// intensity, ComputeScalarFlowField compares both with limits to give each cell a class, and
// ComputeFavourableRegions groups neighbouring cells of chosen classes into numbered patches. The
// arrays of one step must therefore exist before the next step runs. Each step checks its array
// lengths over all report times before it writes, so a mismatch returns an error code and leaves
// the result as it was.
const char* const kOilPotential = kScalarFieldRestartArrays[0];
const char* const kIntensity = "SDLXQDN";
const char* const kLogIntensity = kScalarFieldRestartArrays[1];
const char* const kFlowClass = "BLLC";

// Returns the property's own storage, so writing through the reference fills the property in
// place. The property must have a REAL array, because the pointer is dereferenced directly.
std::vector<float>& Values(tlvSolutionProperty& property)
{
    return *property.GetRealArray();
}

// A null property counts as length 0, so the result of FindAtTime can be passed straight in.
std::size_t Count(tlvSolutionProperty* property)
{
    return property ? Values(*property).size() : 0;
}

// A new REAL property of count values for one report time.
std::unique_ptr<tlvSolutionProperty> NewProperty(const std::string& name, std::size_t count,
                                                 float value = 0.0f)
{
    auto property = std::make_unique<tlvSolutionProperty>();
    property->SetName(name);
    Values(*property).assign(count, value);
    return property;
}

// The array of that name, added empty when it is not there yet.
tlvSolutionPropertyArray* AddOrFind(tlvSolutionResult& solution, const std::string& name)
{
    solution.AddPropertyArray(name);
    return solution.FindPropertyArray(name);
}

} // namespace

// Rates each cell by its oil share of total mobility, oil saturation and a logarithmic
// permeability factor, then scales that by thickness, porosity, density and bo. One pass over the
// report times checks lengths, a second computes; both look the inputs up by time and treat a time
// lacking any of the seven as incomplete.
int tlvReservoirModel::ComputeOilPotential()
{
    if (!m_geologicalModel)
        return kAnalysisNoGeologicalModel;
    if (!m_solution)
        return kAnalysisNoRestart;
    tlvGeologicalProperty* dzProperty = m_geologicalModel->FindRealProperty(kOilPotentialInitArrays[0]);
    tlvGeologicalProperty* poroProperty = m_geologicalModel->FindRealProperty(kOilPotentialInitArrays[1]);
    tlvGeologicalProperty* permxProperty = m_geologicalModel->FindRealProperty(kOilPotentialInitArrays[2]);
    if (!dzProperty || !poroProperty || !permxProperty || !dzProperty->GetRealArray() ||
        !poroProperty->GetRealArray() || !permxProperty->GetRealArray())
        return kAnalysisInitPropertyMissing;
    const std::vector<float>& dz = *dzProperty->GetRealArray();
    const std::vector<float>& poro = *poroProperty->GetRealArray();
    const std::vector<float>& permx = *permxProperty->GetRealArray();

    // The slots follow kOilPotentialRestartArrays and are read further down as density, bo, soil,
    // oilKr, waterKr, oilVisc and waterVisc. Reordering that list changes the formula.
    tlvSolutionPropertyArray* inputs[7];
    for (int a = 0; a < 7; ++a)
        inputs[a] = m_solution->FindPropertyArray(kOilPotentialRestartArrays[a]);
    if (dz.empty() || poro.empty())
        return kAnalysisInputMissing;
    for (tlvSolutionPropertyArray* input : inputs)
        if (!input)
            return kAnalysisInputMissing;

    // Every report time is checked before anything is added: a cell is read from all ten arrays.
    const std::vector<double> times = m_solution->m_stepTimes;
    for (const double t : times) {
        tlvSolutionProperty* at[7];
        bool complete = true;
        // The lookup stands before the && so that every slot of at is assigned even after an
        // earlier one came back null.
        for (int a = 0; a < 7; ++a)
            complete = (at[a] = inputs[a]->FindAtTime(t)) != nullptr && complete;
        if (!complete)
            continue;
        // The first restart array sets the cell count of the step. The other six must match it
        // exactly, while the init arrays may be longer but not shorter.
        const std::size_t n = Count(at[0]);
        for (tlvSolutionProperty* property : at)
            if (Count(property) != n)
                return kAnalysisInputMissing;
        if (dz.size() < n || poro.size() < n || permx.size() < n)
            return kAnalysisInputMissing;
    }

    // The maximum is taken over the whole grid and not per layer, so factors of different layers
    // can be compared with each other.
    float largest = permx.empty() ? 0.0f : permx.front();
    for (const float k : permx)
        if (k > largest)
            largest = k;
    // A largest PERMX of 1 or less would divide by ln 1 = 0: every factor is then 0.
    const float normaliser = std::log(std::max(largest, 1.0f));

    // The output is added only after all checks have passed, so an error return leaves no empty
    // array behind.
    tlvSolutionPropertyArray* output = AddOrFind(*m_solution, kOilPotential);
    for (const double t : times) {
        tlvSolutionProperty* at[7];
        bool complete = true;
        for (int a = 0; a < 7; ++a)
            complete = (at[a] = inputs[a]->FindAtTime(t)) != nullptr && complete;
        if (!complete) {
            // An incomplete time still gets a property, filled with zeros. No restart array is
            // sure to exist here to give the length, so PERMX gives it.
            output->AddProperty(t, NewProperty(kOilPotential, permx.size()));
            continue;
        }
        const std::vector<float>& density = Values(*at[0]);
        const std::vector<float>& bo = Values(*at[1]);
        const std::vector<float>& soil = Values(*at[2]);
        const std::vector<float>& oilKr = Values(*at[3]);
        const std::vector<float>& waterKr = Values(*at[4]);
        const std::vector<float>& oilVisc = Values(*at[5]);
        const std::vector<float>& waterVisc = Values(*at[6]);
        auto property = NewProperty(kOilPotential, density.size());
        std::vector<float>& potential = Values(*property);
        for (std::size_t i = 0; i < density.size(); ++i) {
            float f = 0.0f;
            // Zero viscosities are caught before dividing: without oil viscosity the cell scores
            // 0, without water viscosity only the water term drops out. For example, oil 0.4 / 2 =
            // 0.2 and water 0.3 / 0.5 = 0.6 give a share of 0.2 / 0.8 = 0.25, and soil 0.6 brings
            // f to 0.15.
            if (oilVisc[i] != 0.0f) {
                const float waterMobility = waterVisc[i] == 0.0f ? 0.0f : waterKr[i] / waterVisc[i];
                const float oilMobility = oilKr[i] / oilVisc[i];
                const float total = oilMobility + waterMobility;
                f = total == 0.0f ? 0.0f : oilMobility / total;
                f = f * soil[i];
            }
            // Raising PERMX to at least 1 keeps the logarithm from going negative, so the factor
            // runs from 0 to 1. With a largest value of 10000, a cell of 100 gets ln 100 / ln
            // 10000 = 0.5.
            const float permeabilityFactor =
                normaliser == 0.0f ? 0.0f : std::log(std::max(permx[i], 1.0f)) / normaliser;
            const float v = f * permeabilityFactor;
            // Continuing with f = 0.15 and a factor of 0.5, v is 0.075. With dz 10, poro 0.2,
            // density 800 and bo 1.2 that gives 7.5 * 10 * 0.2 * 0.001 * 800 / 1.2 = 10. A bo of 0
            // gives 0 instead of a division by zero.
            potential[i] =
                bo[i] == 0.0f ? 0.0f : ((((v * 100.0f) * dz[i]) * poro[i]) * 0.001f) * density[i] / bo[i];
        }
        output->AddProperty(t, std::move(property));
    }
    return 0;
}

// Combines the oil and water flows of each direction into one vector length and divides it by the
// cell's pore volume. The plain value and its natural logarithm are stored as two arrays;
// ComputeScalarFlowField reads the logarithmic one.
int tlvReservoirModel::ComputeFlowDynamics()
{
    if (!m_geologicalModel)
        return kAnalysisNoGeologicalModel;
    if (!m_solution)
        return kAnalysisNoRestart;
    // Only the length of this array is used: it sets how many values every flow array must hold
    // and how many are written.
    tlvGeologicalProperty* poroProperty = m_geologicalModel->FindRealProperty(kFlowDynamicsInitArrays[0]);
    if (!poroProperty || !poroProperty->GetRealArray())
        return kAnalysisInitPropertyMissing;
    // The K-direction arrays are required and read only when the grid has two or more layers. A
    // single-layer case may lack them.
    const bool layered = m_geologicalModel->m_nz >= 2;
    // In the order of the names' list.
    enum { OilI, OilJ, WaterI, WaterJ, PoreVolume, OilK, WaterK };
    tlvSolutionPropertyArray* inputs[7];
    for (int a = 0; a < 7; ++a) {
        inputs[a] = m_solution->FindPropertyArray(kFlowDynamicsRestartArrays[a]);
        // The test a < OilK relies on the two K arrays standing last in the list and in the enum.
        if (!inputs[a] && (a < OilK || layered))
            return kAnalysisInputMissing;
    }
    const std::size_t n = poroProperty->GetRealArray()->size();
    const std::vector<double> times = m_solution->m_stepTimes;
    for (const double t : times)
        for (int a = 0; a < 7; ++a)
            if (inputs[a] && (a < OilK || layered))
                if (tlvSolutionProperty* property = inputs[a]->FindAtTime(t);
                    property && Count(property) != n)
                    return kAnalysisInputMissing;

    tlvSolutionPropertyArray* logOutput = AddOrFind(*m_solution, kLogIntensity);
    tlvSolutionPropertyArray* output = AddOrFind(*m_solution, kIntensity);
    // Stands in for any flow or pore-volume array without a property at a report time.
    const std::vector<float> zeros(n, 0.0f);
    for (const double t : times) {
        const std::vector<float>* at[7];
        for (int a = 0; a < 7; ++a) {
            tlvSolutionProperty* property =
                inputs[a] && (a < OilK || layered) ? inputs[a]->FindAtTime(t) : nullptr;
            at[a] = property ? &Values(*property) : &zeros;
        }
        auto intensity = NewProperty(kIntensity, n);
        auto logIntensity = NewProperty(kLogIntensity, n);
        std::vector<float>& q = Values(*intensity);
        std::vector<float>& logQ = Values(*logIntensity);
        for (std::size_t i = 0; i < n; ++i) {
            // Absolute values are added, so oil and water moving in opposite directions do not
            // cancel each other.
            const float qx = std::abs((*at[OilI])[i]) + std::abs((*at[WaterI])[i]);
            const float qy = std::abs((*at[OilJ])[i]) + std::abs((*at[WaterJ])[i]);
            float sum = qx * qx + qy * qy;
            if (layered) {
                const float qz = std::abs((*at[OilK])[i]) + std::abs((*at[WaterK])[i]);
                sum = sum + qz * qz;
            }
            const float rporv = (*at[PoreVolume])[i];
            // A pore volume of 0, including one taken from the zeros, gives intensity 0. For
            // example, qx 4 and qy 3 in a single layer give a length of 5, and a pore volume of 10
            // makes it 0.5.
            q[i] = rporv == 0.0f ? 0.0f : std::sqrt(sum) / rporv;
            // An intensity of 0 is stored as 0, since its logarithm would be minus infinity. An
            // intensity of 0.5 becomes about -0.69, so negative values are normal here.
            logQ[i] = q[i] == 0.0f ? 0.0f : std::log(q[i]);
        }
        output->AddProperty(t, std::move(intensity));
        logOutput->AddProperty(t, std::move(logIntensity));
    }
    return 0;
}

// Classifies the cells, then labels the patches of class 1 and of class 3 under separate names.
// The order matters because both labelling calls read the classes just written. The returned code
// is that of the classification.
int tlvReservoirModel::ComputeScalarField(double oilPotentialLimit, double intensityLimit)
{
    const int result = ComputeScalarFlowField(oilPotentialLimit, intensityLimit);
    ComputeFavourableRegions(1.0, 1.0, "SYYFSDL");
    ComputeFavourableRegions(3.0, 3.0, "SYYFSDH");
    return result;
}

// The intensity limit is compared with the logarithm of the intensity, so the caller must give it
// on that scale.
int tlvReservoirModel::ComputeScalarFlowField(double oilPotentialLimit, double intensityLimit)
{
    if (!m_solution)
        return kAnalysisNoRestart;
    tlvSolutionPropertyArray* potentials = m_solution->FindPropertyArray(kOilPotential);
    tlvSolutionPropertyArray* intensities = m_solution->FindPropertyArray(kLogIntensity);
    if (!potentials || !intensities)
        return kAnalysisInputMissing;
    const std::vector<double> times = m_solution->m_stepTimes;
    tlvSolutionPropertyArray* classes = m_solution->FindPropertyArray(kFlowClass);
    for (const double t : times) {
        tlvSolutionProperty* potential = potentials->FindAtTime(t);
        tlvSolutionProperty* intensity = intensities->FindAtTime(t);
        tlvSolutionProperty* flowClass = classes ? classes->FindAtTime(t) : nullptr;
        // Lengths are compared only where both inputs exist at the time; other times are skipped
        // when the classes are written.
        if (potential && intensity &&
            (Count(intensity) != Count(potential) ||
             (classes && flowClass && Count(flowClass) != Count(potential))))
            return kAnalysisInputMissing;
    }
    // An array left by an earlier run is reused and its values are overwritten, so running again
    // with new limits adds no second array.
    if (!classes) {
        // Sized like the potential, which holds one value per active cell.
        classes = AddOrFind(*m_solution, kFlowClass);
        for (const double t : times)
            if (tlvSolutionProperty* potential = potentials->FindAtTime(t))
                classes->AddProperty(t, NewProperty(kFlowClass, Count(potential)));
    }
    for (const double t : times) {
        tlvSolutionProperty* potential = potentials->FindAtTime(t);
        tlvSolutionProperty* intensity = intensities->FindAtTime(t);
        tlvSolutionProperty* flowClass = classes->FindAtTime(t);
        if (!potential || !intensity || !flowClass)
            continue;
        const std::vector<float>& p = Values(*potential);
        const std::vector<float>& q = Values(*intensity);
        std::vector<float>& c = Values(*flowClass);
        for (std::size_t j = 0; j < p.size(); ++j) {
            const bool strong = double(q[j]) >= intensityLimit;
            // Below the potential limit a cell is 1 when weak and 2 when strong; at or above it, 3
            // when weak and 4 when strong. With limits 5 and -2, a potential of 6 and a log
            // intensity of -3 give class 3.
            c[j] = double(p[j]) < oilPotentialLimit ? (strong ? 2.0f : 1.0f) : (strong ? 4.0f : 3.0f);
        }
    }
    return 0;
}

int tlvReservoirModel::ComputeFavourableRegions(double lowestClass, double highestClass,
                                                const std::string& name)
{
    if (!m_geologicalModel)
        return kAnalysisNoGeologicalModel;
    if (!m_solution)
        return kAnalysisNoRestart;
    const std::vector<double> times = m_solution->m_stepTimes;
    if (times.empty())
        return kAnalysisNoRestart;
    tlvSolutionPropertyArray* classes = m_solution->FindPropertyArray(kFlowClass);
    if (!classes)
        return kAnalysisInputMissing;

    const tlvGeologicalModel& grid = *m_geologicalModel;
    const int nx = grid.m_nx, ny = grid.m_ny, nz = grid.m_nz;
    if (nx <= 0 || ny <= 0 || nz <= 0)
        return kAnalysisNoGeologicalModel;
    const std::size_t cells = std::size_t(nx) * std::size_t(ny) * std::size_t(nz);
    // The active index of every cell of the grid, or -1; a cell whose index lies past a step's
    // arrays is a length mismatch.
    auto activeIndex = [&](std::size_t g) -> int32_t {
        return g < grid.m_activeMap.size() ? grid.m_activeMap[g] : -1;
    };
    // The largest active index in use lets one comparison per step prove that every later lookup
    // stays inside the arrays. It remains -1 for a grid without active cells, which even an empty
    // array satisfies.
    int32_t largestIndex = -1;
    for (std::size_t g = 0; g < cells; ++g)
        largestIndex = std::max(largestIndex, activeIndex(g));

    tlvSolutionPropertyArray* labels = m_solution->FindPropertyArray(name);
    for (const double t : times) {
        tlvSolutionProperty* flowClass = classes->FindAtTime(t);
        tlvSolutionProperty* label = labels ? labels->FindAtTime(t) : nullptr;
        if (flowClass &&
            (int64_t(Count(flowClass)) <= largestIndex || (label && Count(label) != Count(flowClass))))
            return kAnalysisInputMissing;
    }
    if (!labels) {
        labels = AddOrFind(*m_solution, name);
        for (const double t : times)
            if (tlvSolutionProperty* flowClass = classes->FindAtTime(t))
                labels->AddProperty(t, NewProperty(name, Count(flowClass), -1.0f));
    }

    // Serves as the queue of the flood fill and is shared by all patches, so its memory is
    // allocated once and reused.
    std::vector<std::size_t> work;
    work.reserve(cells);
    for (const double t : times) {
        tlvSolutionProperty* flowClass = classes->FindAtTime(t);
        tlvSolutionProperty* label = labels->FindAtTime(t);
        if (!flowClass || !label)
            continue;
        const std::vector<float>& c = Values(*flowClass);
        std::vector<float>& n = Values(*label);
        // During the fill, -1 means not yet visited. Resetting first removes labels of an earlier
        // run, which would otherwise look like visited cells.
        std::fill(n.begin(), n.end(), -1.0f);
        // Cells outside the bounds get 0 at once, so the fill needs only the test for -1 to tell
        // both outside and visited cells apart from open ones.
        for (std::size_t a = 0; a < n.size(); ++a)
            if (double(c[a]) < lowestClass || double(c[a]) > highestClass)
                n[a] = 0.0f;

        const std::size_t layerCells = std::size_t(nx) * std::size_t(ny);
        for (int k = 0; k < nz; ++k) {
            // Numbering restarts at 1 in each layer, so a label identifies a patch only together
            // with its layer. In a row with classes 1 1 3 1 and bounds 1 to 1, the labels are 1 1
            // 0 2.
            int counter = 0;
            for (std::size_t seed = k * layerCells; seed < (k + 1) * layerCells; ++seed) {
                const int32_t seedIndex = activeIndex(seed);
                if (seedIndex < 0 || n[std::size_t(seedIndex)] != -1.0f)
                    continue;
                ++counter;
                work.clear();
                work.push_back(seed);
                // The loop goes by position and rereads the size because append makes the vector
                // grow, and growth could invalidate iterators.
                for (std::size_t position = 0; position < work.size(); ++position) {
                    const std::size_t g = work[position];
                    const int32_t a = activeIndex(g);
                    // A cell can be queued by two neighbours before it is labelled. The later
                    // entry is dropped here.
                    if (a < 0 || n[std::size_t(a)] != -1.0f)
                        continue;
                    n[std::size_t(a)] = float(counter);
                    // Undoes g = i + nx * (j + ny * k). The column and row are needed to stop at
                    // the layer's edges, where g - 1 or g + 1 would land in another row.
                    const int i = int(g % std::size_t(nx));
                    const int j = int((g / std::size_t(nx)) % std::size_t(ny));
                    auto append = [&](std::size_t neighbour) {
                        const int32_t b = activeIndex(neighbour);
                        if (b >= 0 && n[std::size_t(b)] == -1.0f)
                            work.push_back(neighbour);
                    };
                    if (i > 0)
                        append(g - 1);
                    if (i + 1 < nx)
                        append(g + 1);
                    if (j > 0)
                        append(g - std::size_t(nx));
                    if (j + 1 < ny)
                        append(g + std::size_t(nx));
                }
            }
        }
    }
    return 0;
}
