// The template format (JSON) and its loader onto the band engine.
#include "platform/print/ReportTemplate.h"

#include "platform/db/DB.h"
#include "platform/print/Report.h"
#include "platform/print/ReportPipeline.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>

namespace vcl {

namespace {

// Written by TemplateToJson and compared exactly by both readers; with another value, layouts
// already saved would be refused.
const QString kFormato = QStringLiteral("kaldo-relatorio");

// One row pairs an enum value with its name in the file. The same table serves writing (NameOf)
// and reading (ValueOf), so the two directions cannot drift apart.
template <class E>
struct NameTable {
    E value;
    const char* name;
};

// These names are part of the saved format, so renaming one makes existing layouts unreadable. A
// kind without a row would be written with an empty name, which TemplateFromJson then rejects.
const NameTable<TTemplateBandKind> kBandNames[] = {
    {TTemplateBandKind::Title, "titulo"},
    {TTemplateBandKind::PageHeader, "cabecalho"},
    {TTemplateBandKind::PageFooter, "rodape"},
    {TTemplateBandKind::GroupHeader, "cabecalho_grupo"},
    {TTemplateBandKind::GroupFooter, "rodape_grupo"},
    {TTemplateBandKind::Detail, "detalhe"},
    {TTemplateBandKind::SubReport, "sub_relatorio"},
    {TTemplateBandKind::Summary, "sumario"},
};

const NameTable<TTemplateKind> kKindNames[] = {
    {TTemplateKind::Label, "rotulo"},          {TTemplateKind::DataField, "campo"},
    {TTemplateKind::Memo, "memo"},             {TTemplateKind::Line, "linha"},
    {TTemplateKind::Rectangle, "retangulo"},   {TTemplateKind::Image, "imagem"},
    {TTemplateKind::PageNumber, "pagina"},     {TTemplateKind::PageCount, "total_paginas"},
    {TTemplateKind::Date, "data"},
};

const NameTable<TTextAlign> kAlignNames[] = {
    {TTextAlign::Left, "esquerda"},
    {TTextAlign::Center, "centro"},
    {TTextAlign::Right, "direita"},
    {TTextAlign::Justify, "justificado"},
};

template <class E, size_t N>
QString NameOf(const NameTable<E> (&table)[N], E v) {
    for (const auto& e : table)
        if (e.value == v) return QString::fromLatin1(e.name);
    return {};
}

// Matches the exact spelling, including case, and leaves `out` untouched when nothing fits. A
// missing key arrives as an empty name and fails like an unknown one.
template <class E, size_t N>
bool ValueOf(const NameTable<E> (&table)[N], const QString& name, E& out) {
    for (const auto& e : table)
        if (name == QLatin1String(e.name)) {
            out = e.value;
            return true;
        }
    return false;
}

QJsonObject FontJson(const TTemplateFont& f) {
    QJsonObject o{{"nome", f.Name}, {"tamanho", f.Size}};
    // Styles are written only when set; Reader::Flag takes a missing key as false, so the result
    // reads back the same.
    if (f.Bold) o["negrito"] = true;
    if (f.Italic) o["italico"] = true;
    if (f.Underline) o["sublinhado"] = true;
    return o;
}

QJsonObject ComponentJson(const TTemplateComponent& c) {
    QJsonObject o{{"tipo", TemplateKindName(c.Kind)}, {"nome", c.Name},     {"esquerda", c.Left},
                  {"topo", c.Top},                    {"largura", c.Width}, {"altura", c.Height}};
    // Empty texts are left out, since Reader::Text gives an empty string for a missing key.
    auto text = [&](const char* key, const QString& v) {
        if (!v.isEmpty()) o[QLatin1String(key)] = v;
    };
    text("texto", c.Text);
    text("pipeline", c.Pipeline);
    text("campo", c.Field);
    text("mascara", c.Mask);
    // Only the settings that matter to the kind are saved: pen width for shapes, the logo flag for
    // images, and font, alignment and wrapping for the kinds that print text.
    switch (c.Kind) {
    case TTemplateKind::Line:
        o["vertical"] = c.Vertical;
        o["espessura"] = c.PenWidth;
        break;
    case TTemplateKind::Rectangle: o["espessura"] = c.PenWidth; break;
    case TTemplateKind::Image: o["logotipo"] = c.Logo; break;
    default:
        o["fonte"] = FontJson(c.Font);
        o["alinhamento"] = NameOf(kAlignNames, c.Alignment);
        o["quebra"] = c.WordWrap;
        break;
    }
    return o;
}

// Reading: every value has a checked type; a wrong one names where it is.
class Reader {
public:
    // The place goes into each error message, for example "banda 2, componente 3", so a user can
    // find the wrong value in the layout.
    explicit Reader(QString where) : where_(std::move(where)) {}

    // A missing key gives `def`, which is not checked against the range. A present value must be a
    // JSON number from `min` to `max`, both included: "10" in quotes, null and 5001 under the
    // default limits are all refused.
    double Number(const QJsonObject& o, const char* key, double def, double min = 0, double max = 5000) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return def;
        if (!v.isDouble() || v.toDouble() < min || v.toDouble() > max) Fail(key);
        return v.toDouble();
    }
    QString Text(const QJsonObject& o, const char* key) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return {};
        if (!v.isString()) Fail(key);
        return v.toString();
    }
    bool Flag(const QJsonObject& o, const char* key) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return false;
        if (!v.isBool()) Fail(key);
        return v.toBool();
    }
    QJsonObject Object(const QJsonObject& o, const char* key) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return {};
        if (!v.isObject()) Fail(key);
        return v.toObject();
    }
    QJsonArray Array(const QJsonObject& o, const char* key) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return {};
        if (!v.isArray()) Fail(key);
        return v.toArray();
    }
    // Always throws, and [[noreturn]] says so to the compiler; the callers rely on it by using the
    // value right after the check without an else.
    [[noreturn]] void Fail(const char* key) const {
        throw ETemplateError(QStringLiteral("Layout inválido: valor de \"%1\" em %2").arg(QLatin1String(key), where_));
    }

private:
    QString where_;
};

// Builds one component from its JSON object. Missing keys get defaults, while a wrong type, an
// unknown name or a number out of range throws, so no half-read component reaches the template.
TTemplateComponent ComponentFrom(const QJsonValue& v, const QString& where) {
    Reader r(where);
    if (!v.isObject()) throw ETemplateError(QStringLiteral("Layout inválido: %1").arg(where));
    const QJsonObject o = v.toObject();
    TTemplateComponent c;
    if (!ValueOf(kKindNames, r.Text(o, "tipo"), c.Kind)) r.Fail("tipo");
    c.Name = r.Text(o, "nome");
    c.Left = r.Number(o, "esquerda", 0);
    c.Top = r.Number(o, "topo", 0);
    c.Width = r.Number(o, "largura", 30);
    c.Height = r.Number(o, "altura", 5);
    c.Text = r.Text(o, "texto");
    c.Pipeline = r.Text(o, "pipeline");
    c.Field = r.Text(o, "campo");
    c.Mask = r.Text(o, "mascara");
    c.Vertical = r.Flag(o, "vertical");
    c.Logo = r.Flag(o, "logotipo");
    // The default is the component's own initial pen width, so it is defined in one place only.
    c.PenWidth = r.Number(o, "espessura", c.PenWidth, 0, 20);
    c.WordWrap = r.Flag(o, "quebra");
    const QString align = r.Text(o, "alinhamento");
    // No alignment keeps the component's default; only a name that is present and unknown is an
    // error.
    if (!align.isEmpty() && !ValueOf(kAlignNames, align, c.Alignment)) r.Fail("alinhamento");
    const QJsonObject f = r.Object(o, "fonte");
    // Without a font object, or with an empty one, the component keeps its initial font. Once the
    // object has any key, the gaps are filled here: Arial, size 10, no styles.
    if (!f.isEmpty()) {
        c.Font.Name = r.Text(f, "nome");
        if (c.Font.Name.isEmpty()) c.Font.Name = QStringLiteral("Arial");
        c.Font.Size = r.Number(f, "tamanho", 10, 1, 200);
        c.Font.Bold = r.Flag(f, "negrito");
        c.Font.Italic = r.Flag(f, "italico");
        c.Font.Underline = r.Flag(f, "sublinhado");
    }
    // A data field and an image that is not the logo have nothing to show without a field. A memo
    // may lack one, because Element then prints its fixed text.
    if ((c.Kind == TTemplateKind::DataField || (c.Kind == TTemplateKind::Image && !c.Logo)) && c.Field.isEmpty())
        r.Fail("campo");
    return c;
}

} // namespace

QString TemplateBandKindName(TTemplateBandKind k) { return NameOf(kBandNames, k); }
QString TemplateKindName(TTemplateKind k) { return NameOf(kKindNames, k); }

bool TReportTemplate::operator==(const TReportTemplate& o) const {
    return Version == o.Version && PageWidth == o.PageWidth && PageHeight == o.PageHeight && Landscape == o.Landscape &&
           std::equal(std::begin(Margins), std::end(Margins), std::begin(o.Margins)) && PaperForm == o.PaperForm &&
           Bands == o.Bands;
}

QByteArray TemplateToJson(const TReportTemplate& t) {
    QJsonObject page{{"largura", t.PageWidth},
                     {"altura", t.PageHeight},
                     {"orientacao", t.Landscape ? "paisagem" : "retrato"},
                     {"margens", QJsonArray{t.Margins[0], t.Margins[1], t.Margins[2], t.Margins[3]}}};
    if (!t.PaperForm.isEmpty()) page["formulario"] = t.PaperForm;
    QJsonArray bands;
    for (const TTemplateBand& b : t.Bands) {
        QJsonObject o{{"tipo", TemplateBandKindName(b.Kind)}, {"altura", b.Height}};
        if (!b.Pipeline.isEmpty()) o["pipeline"] = b.Pipeline;
        if (!b.Field.isEmpty()) o["campo"] = b.Field;
        // Build uses Top for sub-reports only, so it is not saved for other bands and they read
        // back with 0.
        if (b.Kind == TTemplateBandKind::SubReport) o["topo"] = b.Top;
        QJsonArray comps;
        for (const TTemplateComponent& c : b.Components) comps.append(ComponentJson(c));
        o["componentes"] = comps;
        bands.append(o);
    }
    QJsonObject root{{"formato", kFormato}, {"versao", t.Version}, {"pagina", page}, {"bandas", bands}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Tells whether the text carries the format marker, without looking at the version or the content.
// TemplateFromJson can therefore still throw on a text that passes here.
bool IsTemplateText(const QByteArray& text) {
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    return err.error == QJsonParseError::NoError && doc.isObject() &&
           doc.object().value(QLatin1String("formato")).toString() == kFormato;
}

// Reads and checks a whole layout. Text that is not JSON, lacks the marker or has an unsupported
// version throws ETemplateFormat; a known format with wrong content throws ETemplateError naming
// the place.
TReportTemplate TemplateFromJson(const QByteArray& text) {
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) throw ETemplateFormat(kTemplateFormatRefused);
    const QJsonObject root = doc.object();
    const QJsonValue version = root.value(QLatin1String("versao"));
    // The version must be a whole number from 1 to kTemplateVersion. 1.5 is refused because it
    // differs from its integer part, 1; a newer layout is refused rather than read in part.
    if (root.value(QLatin1String("formato")).toString() != kFormato || !version.isDouble() ||
        version.toDouble() != static_cast<int>(version.toDouble()) || version.toInt() < 1 ||
        version.toInt() > kTemplateVersion)
        throw ETemplateFormat(kTemplateFormatRefused);

    TReportTemplate t;
    t.Version = version.toInt();
    Reader r(QStringLiteral("página"));
    // A missing "pagina" gives an empty object, so the values below fall back to 210 by 297 in
    // portrait. Width and height must be at least 10.
    const QJsonObject page = r.Object(root, "pagina");
    t.PageWidth = r.Number(page, "largura", 210, 10);
    t.PageHeight = r.Number(page, "altura", 297, 10);
    const QString orient = r.Text(page, "orientacao");
    if (!orient.isEmpty() && orient != QLatin1String("retrato") && orient != QLatin1String("paisagem"))
        r.Fail("orientacao");
    t.Landscape = orient == QLatin1String("paisagem");
    const QJsonArray margins = r.Array(page, "margens");
    // All four margins or none: a missing or empty list keeps the template's initial margins, and
    // three values are an error.
    if (!margins.isEmpty()) {
        if (margins.size() != 4) r.Fail("margens");
        for (int i = 0; i < 4; ++i) {
            if (!margins[i].isDouble() || margins[i].toDouble() < 0 || margins[i].toDouble() > 100) r.Fail("margens");
            t.Margins[i] = margins[i].toDouble();
        }
    }
    t.PaperForm = r.Text(page, "formulario");

    const QJsonArray bands = Reader(QStringLiteral("layout")).Array(root, "bandas");
    for (int i = 0; i < bands.size(); ++i) {
        const QString where = QStringLiteral("banda %1").arg(i + 1);
        Reader br(where);
        if (!bands[i].isObject()) throw ETemplateError(QStringLiteral("Layout inválido: %1").arg(where));
        const QJsonObject o = bands[i].toObject();
        TTemplateBand b;
        if (!ValueOf(kBandNames, br.Text(o, "tipo"), b.Kind)) br.Fail("tipo");
        b.Height = br.Number(o, "altura", 10);
        b.Pipeline = br.Text(o, "pipeline");
        b.Field = br.Text(o, "campo");
        b.Top = br.Number(o, "topo", 0);
        // Groups are found by their field, so both group bands must name one.
        if ((b.Kind == TTemplateBandKind::GroupHeader || b.Kind == TTemplateBandKind::GroupFooter) && b.Field.isEmpty())
            br.Fail("campo");
        if (b.Kind == TTemplateBandKind::SubReport && b.Pipeline.isEmpty()) br.Fail("pipeline");
        const QJsonArray comps = br.Array(o, "componentes");
        for (int j = 0; j < comps.size(); ++j)
            b.Components.push_back(ComponentFrom(comps[j], QStringLiteral("%1, componente %2").arg(where).arg(j + 1)));
        // The order of the bands is kept, and Build depends on it: a sub-report attaches to the
        // last detail band before it.
        t.Bands.push_back(std::move(b));
    }
    return t;
}

// ---------------------------------------------------------------- loader

namespace {

// A field the layout reads, noted while building so that its existence can be checked once the
// dataset is open. The pipeline name is there for the error message.
struct FieldUse {
    QString pipeline;
    TDataSet* ds;
    QString field;
};

class Builder {
public:
    Builder(const TReportTemplate& t, TReport& report, const TTemplateBinding& binding)
        : t_(t), report_(report), binding_(binding) {}

    void Build() {
        // The template's measures are millimetres, so the unit is set before any size is passed
        // on.
        report_.SetUnits(TReportUnits::Millimetres);
        report_.SetCustomPaperSize(t_.PageWidth, t_.PageHeight);
        report_.SetOrientation(t_.Landscape ? TPageOrientation::Landscape : TPageOrientation::Portrait);
        report_.SetMargins(t_.Margins[0], t_.Margins[1], t_.Margins[2], t_.Margins[3]);

        // The report's own rows: the first detail band's pipeline.
        for (const TTemplateBand& b : t_.Bands)
            if (b.Kind == TTemplateBandKind::Detail && !b.Pipeline.isEmpty()) {
                // Found in a pass of its own because titles and headers usually stand before the
                // detail band, and their fields already need the main dataset when they are
                // placed.
                mainName_ = b.Pipeline;
                main_ = Find(b.Pipeline);
                report_.SetDataSet(main_);
                break;
            }

        TReportBand* lastDetail = nullptr;
        for (const TTemplateBand& b : t_.Bands) {
            TReportBand* band = nullptr;
            switch (b.Kind) {
            case TTemplateBandKind::Title: band = new TReportBand(&report_, TBandKind::Title); break;
            case TTemplateBandKind::PageHeader: band = new TReportBand(&report_, TBandKind::PageHeader); break;
            case TTemplateBandKind::PageFooter: band = new TReportBand(&report_, TBandKind::PageFooter); break;
            case TTemplateBandKind::Summary: band = new TReportBand(&report_, TBandKind::Summary); break;
            case TTemplateBandKind::GroupHeader:
            case TTemplateBandKind::GroupFooter: {
                // Header and footer bands with the same field get the same group, whichever comes
                // first. Groups are created in the order in which their fields first appear.
                TReportGroup* g = Group(b.Field);
                band = b.Kind == TTemplateBandKind::GroupHeader ? g->HeaderBand() : g->FooterBand();
                break;
            }
            case TTemplateBandKind::Detail:
                // Several detail bands are allowed as long as they share the main pipeline,
                // ignoring case; one that names none uses it too.
                if (!b.Pipeline.isEmpty() && b.Pipeline.compare(mainName_, Qt::CaseInsensitive) != 0)
                    throw ETemplateError(
                        QStringLiteral("Layout inválido: mais de um pipeline nas bandas de detalhe (\"%1\")").arg(b.Pipeline));
                band = new TReportBand(&report_, TBandKind::Detail);
                lastDetail = band;
                break;
            case TTemplateBandKind::SubReport: {
                // A sub-report hangs on a detail band, so one must already have been built.
                if (!lastDetail)
                    throw ETemplateError(QStringLiteral("Layout inválido: sub-relatório \"%1\" sem banda de detalhe").arg(b.Pipeline));
                auto* sub = new TReportSubReport(lastDetail);
                sub->SetName(QStringLiteral("sub_") + b.Pipeline);
                sub->SetBounds(0, b.Top, report_.PrintableWidthMm(), b.Height);
                TDataSet* ds = Find(b.Pipeline);
                sub->ChildReport()->SetDataSet(ds);
                band = new TReportBand(sub->ChildReport(), TBandKind::Detail);
                // Placed here with the sub-report's own dataset, so that its components read from
                // it by default. The `continue` skips the common call below, which would place the
                // band again with the main dataset.
                Place(b, band, b.Pipeline, ds);
                continue;
            }
            }
            Place(b, band, mainName_, main_);
        }
        // Without a detail pipeline there is no main dataset, and the field checks below would
        // follow a null pointer.
        if (!groupFields_.empty() && !main_)
            throw ETemplateError(QStringLiteral("Layout inválido: grupo sem pipeline de detalhe"));
        for (const QString& f : groupFields_) uses_.push_back({mainName_, main_, f});

        // Fields are checked as soon as their dataset is open.
        std::vector<FieldUse> pending;
        for (const FieldUse& u : uses_) {
            // Open datasets are checked at once, so a wrong field fails the build. Closed ones
            // stay closed here and are checked when the report starts.
            if (u.ds->Active()) Check(u);
            else pending.push_back(u);
        }
        if (!pending.empty()) {
            // A handler set before the build is kept and runs after the checks. The lambda holds
            // copies, not the Builder, which is gone by the time the report prints. Assigning
            // BeforePrint after the build replaces the checks as well.
            auto previous = report_.BeforePrint;
            report_.BeforePrint = [pending, previous](TReportBody* sender) {
                for (const FieldUse& u : pending) {
                    // Several entries can share one dataset: the first opens it and the rest find
                    // it active.
                    if (!u.ds->Active()) u.ds->Open();
                    Check(u);
                }
                if (previous) previous(sender);
            };
        }
    }

private:
    static void Check(const FieldUse& u) {
        if (!u.ds->FindField(u.field))
            throw ETemplateError(QStringLiteral("Campo \"%1\" não encontrado no pipeline \"%2\"").arg(u.field, u.pipeline));
    }

    // The first entry whose name matches, ignoring case, and whose dataset is not null. It never
    // returns null; a missing pipeline throws.
    TDataSet* Find(const QString& name) {
        for (const auto& [n, ds] : binding_.Pipelines)
            if (n.compare(name, Qt::CaseInsensitive) == 0 && ds) return ds;
        throw ETemplateError(QStringLiteral("Pipeline \"%1\" não encontrado").arg(name));
    }

    // Finds or creates the group for a field, ignoring case. Position i in groupFields_ must be
    // position i in the report's Groups(), so the report must not bring groups of its own into the
    // build.
    TReportGroup* Group(const QString& field) {
        for (size_t i = 0; i < groupFields_.size(); ++i)
            if (groupFields_[i].compare(field, Qt::CaseInsensitive) == 0) return report_.Groups()[i];
        auto* g = new TReportGroup(&report_);
        g->SetBreakName(field);
        groupFields_.push_back(field);
        return g;
    }

    void Place(const TTemplateBand& b, TReportBand* band, const QString& bandPipeline, TDataSet* bandDs) {
        // Numbers the bands in template order, sub-report bands included: banda1, banda2 and so
        // on.
        band->SetName(QStringLiteral("banda%1").arg(++bandNo_));
        band->SetHeight(b.Height);
        for (const TTemplateComponent& c : b.Components) Element(c, band, bandPipeline, bandDs);
    }

    static void TextProps(const TTemplateComponent& c, TReportText* e) {
        TReportFont f;
        f.Name = c.Font.Name;
        f.Size = c.Font.Size;
        f.Bold = c.Font.Bold;
        f.Italic = c.Font.Italic;
        f.Underline = c.Font.Underline;
        e->SetFont(f);
        e->SetAlignment(c.Alignment);
        e->SetWordWrap(c.WordWrap);
    }

    // The pipeline a component reads: its own, else its band's.
    std::pair<QString, TDataSet*> Source(const TTemplateComponent& c, const QString& bandPipeline, TDataSet* bandDs) {
        if (!c.Pipeline.isEmpty()) return {c.Pipeline, Find(c.Pipeline)};
        // Happens when neither the component nor any detail band names a pipeline.
        if (!bandDs) throw ETemplateError(QStringLiteral("Campo \"%1\" sem pipeline").arg(c.Field));
        return {bandPipeline, bandDs};
    }

    // Creates the report element for one component and gives it its name and bounds. Fields are
    // also noted in uses_, so they take part in the checks at the end of Build.
    void Element(const TTemplateComponent& c, TReportBand* band, const QString& bandPipeline, TDataSet* bandDs) {
        TReportElement* e = nullptr;
        switch (c.Kind) {
        case TTemplateKind::Label: {
            auto* l = new TReportLabel(band);
            l->SetCaption(c.Text);
            TextProps(c, l);
            e = l;
            break;
        }
        case TTemplateKind::DataField:
        case TTemplateKind::Memo: {
            if (c.Kind == TTemplateKind::Memo && c.Field.isEmpty()) {
                auto* m = new TReportMemo(band);
                m->SetText(c.Text);
                TextProps(c, m);
                // Must follow TextProps, which sets wrapping from the template: a memo wraps
                // whatever the layout says.
                m->SetWordWrap(true);
                e = m;
                break;
            }
            auto [name, ds] = Source(c, bandPipeline, bandDs);
            TReportDBText* t = c.Kind == TTemplateKind::Memo ? new TReportDBMemo(band) : new TReportDBText(band);
            TextProps(c, t);
            if (c.Kind == TTemplateKind::Memo) t->SetWordWrap(true);
            t->SetPipeline(report_.PipelineFor(ds));
            t->SetDataField(c.Field);
            t->SetDisplayFormat(c.Mask);
            uses_.push_back({name, ds, c.Field});
            e = t;
            break;
        }
        case TTemplateKind::Line:
        case TTemplateKind::Rectangle: {
            auto* s = new TReportShape(band);
            s->SetShape(c.Kind == TTemplateKind::Rectangle ? TShapeKind::Rectangle
                        : c.Vertical                       ? TShapeKind::VertLine
                                                           : TShapeKind::HorLine);
            s->SetPenWidth(c.PenWidth);
            e = s;
            break;
        }
        case TTemplateKind::Image: {
            auto* img = new TReportImage(band);
            img->SetStretch(true);
            if (c.Logo) {
                // The logo comes from the binding once, at build time, and is the same on every
                // print of the band.
                img->SetPicture(binding_.Logo);
            } else {
                auto [name, ds] = Source(c, bandPipeline, bandDs);
                uses_.push_back({name, ds, c.Field});
                TReportPipeline* p = report_.PipelineFor(ds);
                // The field name is copied because the handler runs long after the build, when the
                // template may no longer exist.
                const QString field = c.Field;
                // With two images in one band, the second handler loads its own picture and then
                // calls the first, so both are filled before the band prints.
                auto previous = band->BeforePrint;
                band->BeforePrint = [img, p, field, previous](TReportBand* sender, bool& print) {
                    const Variant v = p->Value(field);
                    // A null field clears the picture, so the previous row's image is not
                    // repeated. Bytes that QImage cannot decode give an empty image too.
                    img->SetPicture(VarIsNull(v) ? QImage() : QImage::fromData(v.toByteArray()));
                    if (previous) previous(sender, print);
                };
            }
            e = img;
            break;
        }
        case TTemplateKind::PageNumber:
        case TTemplateKind::PageCount:
        case TTemplateKind::Date: {
            auto* s = new TReportSystemData(band);
            s->SetData(c.Kind == TTemplateKind::PageNumber  ? TSystemDataKind::PageNumber
                       : c.Kind == TTemplateKind::PageCount ? TSystemDataKind::PageCount
                                                            : TSystemDataKind::Date);
            s->SetText(c.Text);
            s->SetDisplayFormat(c.Mask);
            TextProps(c, s);
            e = s;
            break;
        }
        }
        e->SetName(c.Name);
        e->SetBounds(c.Left, c.Top, c.Width, c.Height);
    }

    // The three references are needed only while Build runs; the handlers it installs do not use
    // them.
    const TReportTemplate& t_;
    TReport& report_;
    const TTemplateBinding& binding_;
    QString mainName_;
    TDataSet* main_ = nullptr;
    std::vector<QString> groupFields_;
    std::vector<FieldUse> uses_;
    int bandNo_ = 0;
};

} // namespace

void BuildReportFromTemplate(const TReportTemplate& t, TReport& report, const TTemplateBinding& binding) {
    Builder(t, report, binding).Build();
}

} // namespace vcl
