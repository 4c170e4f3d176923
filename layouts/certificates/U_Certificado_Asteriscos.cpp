/*
 * Prints the certificate and guide layouts whose unused product lines are filled with asterisks. A
 * TMembroAsteriscos describes one layout: the first product line S, the number of lines R, the
 * text width W, the columns and the places of the footer block. ImprimeLeiauteAsteriscos walks the
 * report query, then the observation text, then the asterisk filling through one shared line
 * counter, and prints the block before leaving a page. Pagina carries the sums and consignee that
 * the block needs.
 */
#include "layouts/certificates/U_Certificado_Asteriscos.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

namespace {

// Maps an index to a member of the block. The order here is the order in which layouts list their
// 20 places, so a change must be made in both; i must lie between 0 and 19.
TLugar* Lugares(TBlocoAsteriscos& b, int i) {
    TLugar* t[20] = {&b.Notas,      &b.Serie,   &b.Peso,       &b.Quantidade, &b.Temperatura, &b.Embarque, &b.Remetente,
                     &b.Marca,      &b.Consignatario, &b.Sif,  &b.Embarcador, &b.Transporte,  &b.Destino,  &b.HoraLacre,
                     &b.Lacre,      &b.Vias,    &b.Cidade,     &b.Dia,        &b.Mes,         &b.Ano};
    return t[i];
}

} // namespace

TBlocoAsteriscos BlocoAsteriscos(const TLugar (&lugares)[20]) {
    TBlocoAsteriscos b;
    for (int i = 0; i < 20; ++i) *Lugares(b, i) = lugares[i];
    return b;
}

// Moves the whole block by the given number of lines. A line of 0 marks a field that is not
// printed and must stay 0: shifting by 3 turns 60 into 63, but 0 into 3 would make the field
// appear.
void DeslocaBloco(TBlocoAsteriscos& b, int linhas) {
    for (int i = 0; i < 20; ++i)
        if (Lugares(b, i)->Linha > 0) Lugares(b, i)->Linha += linhas;
}

// Without an SQL text in the layout no query is run and the result is 0.
int ComestivelAsteriscos(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TMembroAsteriscos& m) {
    return m.PrimeiraLinhaSql.isEmpty() ? 0 : ComestivelDaNota(F, m.PrimeiraLinhaSql);
}

// With dados the text always starts with RODOVIARIO, followed by the means and the plate if
// filled. Otherwise the means stands alone and RODOVIARIO steps in only when there is a plate
// without it; with both empty the result is empty, not RODOVIARIO.
QString TransporteAsteriscos(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, bool dados) {
    const QString meio = F.edMeioTransporte->Text(), placa = F.edPlaca->Text();
    QString t;
    if (dados) {
        t = QStringLiteral("RODOVIARIO");
        if (!meio.trimmed().isEmpty()) t += QStringLiteral(" - ") + meio;
        if (!placa.trimmed().isEmpty()) t += QStringLiteral(" - ") + placa;
    } else {
        if (!meio.trimmed().isEmpty()) t = meio;
        if (!placa.trimmed().isEmpty()) {
            if (t.isEmpty()) t = QStringLiteral("RODOVIARIO");
            t += QStringLiteral(" - ") + placa;
        }
    }
    return t;
}

namespace {

// State of the page being printed. The sums restart on each page, while the consignee is taken
// once from the first record.
struct Pagina {
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& F;
    const TMembroAsteriscos& m;
    double peso = 0, quantidade = 0;
    QString consignatario;

    void Item(const TLugar& l, const QString& texto, TFonte fonte = comp17) const {
        // Central test for fields the layout leaves out, so Bloco can list them all
        // unconditionally.
        if (l.Linha > 0) F.RDprint1->ImpF(l.Linha, l.Coluna, texto, fonte);
    }

    void Bloco() const {
        const TBlocoAsteriscos& b = m.Bloco;
        // Reads the record the query stands on when the block is printed; once the loop has ended,
        // that is the last one.
        auto campo = [this](const char* n) { return F.Q_Relatorio->FieldByName(QString::fromLatin1(n))->AsString(); };
        const bool D = F.ImprimeDadosEmpresa(), ID = F.ImprimeDiversos;
        Item(b.Notas, campo("NOTAS"));
        Item(b.Serie, F.edSerie->Text());
        // The guide takes the sums stored in the form at the last item, which a new page does not
        // reset; the other layouts take the page's own sums, which restart at zero.
        if (m.Guia) {
            Item(b.Peso, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), F.Total_Peso), 15));
            Item(b.Quantidade, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), F.Total_Quantidade), 10));
        } else {
            Item(b.Peso, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), peso), 15));
            Item(b.Quantidade, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), quantidade), 9));
        }
        Item(b.Temperatura, TemperaturaRodape(F));
        Item(b.Embarque, campo("PONTO_EMBARQUE"));
        Item(b.Remetente, campo("REMETENTE"));
        QString marca = campo("MARCA");
        // The text built from the layout's SIF replaces a blank brand, never a filled one.
        if (!m.SifMarca.isEmpty() && marca.trimmed().isEmpty()) marca = TextoSifPlanta(m.SifMarca);
        Item(b.Marca, marca);
        Item(b.Consignatario, ID ? QStringLiteral("DIVERSOS") : consignatario);
        Item(b.Sif, D ? campo("MARCA") + QStringLiteral(" - S.I.F ") + campo("SIF")
                      : campo("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + F.EdtSif->Text());
        Item(b.Embarcador, campo("EMBARCADOR"));
        Item(b.Transporte, TransporteAsteriscos(F, D));
        Item(b.Destino, ID ? QStringLiteral("DIVERSOS") : campo("DESTINO"));
        const QString hora = HoraLacreRodape(F);
        if (!hora.isEmpty()) Item(b.HoraLacre, hora);
        Item(b.Lacre, F.edNumeroLacre->Text());
        Item(b.Vias, FormatFloat(QStringLiteral("00"), F.edVias->Value()));
        // The guide pads the city to 24 characters and then adds the comma, so the comma stays in
        // a fixed place; the certificate counts the comma within its width.
        if (m.Guia) Item(b.Cidade, AlinhaDireita(campo("CIDADE"), 24) + QLatin1Char(','), normal);
        else Item(b.Cidade, AlinhaDireita(campo("CIDADE") + QLatin1Char(','), m.LarguraCidadeCertificado));
        const TDateTime hoje = Now();
        Item(b.Dia, FormatDateTime(QStringLiteral("dd"), hoje), normal);
        Item(b.Mes, MesRodape(), normal);
        Item(b.Ano, FormatDateTime(QStringLiteral("yy"), hoje), normal);
    }
};

} // namespace

void ImprimeLeiauteAsteriscos(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TMembroAsteriscos& m) {
    TRDprint* rd = F.RDprint1;
    TQuery* q = F.Q_Relatorio;
    Pagina p{F, m, 0, 0, QString()};
    int linha = m.S, ultima = m.S;
    // Lines S to S + R - 1 are usable: with S = 20 and R = 15 the page is full when linha reaches
    // 35. The equality holds because linha grows by one and is tested before each item or text
    // line.
    auto cheia = [&] { return linha - m.S == m.R; };
    auto novaPagina = [&] {
        linha = m.S;
        rd->Novapagina();
        p.peso = 0;
        p.quantidade = 0;
    };
    // Ends a page between products: block first, then the continuation mark on the row of the last
    // item, then the new page. ultima is needed because linha already points past that row.
    auto quebraProduto = [&](int coluna) {
        p.Bloco();
        linha = m.S;
        rd->ImpF(ultima, coluna, QStringLiteral("CONTINUA..."), comp17);
        novaPagina();
    };

    q->First();
    p.consignatario = q->FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    if (m.CorteConsignatario > 0) p.consignatario = p.consignatario.left(m.CorteConsignatario);
    const QString destino = q->FieldByName(QStringLiteral("DESTINO"))->AsString();
    while (!q->Eof()) {
        // Tested before printing, not after, so a last item that exactly fills the page does not
        // start an empty one.
        if (cheia()) quebraProduto(m.Continua);
        const double qtde = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        const double kg = q->FieldByName(QStringLiteral("PESO"))->AsFloat();
        rd->ImpF(linha, m.Descricao, q->FieldByName(QStringLiteral("DESCRICAO"))->AsString(), comp17);
        rd->ImpF(linha, m.Peso, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), kg), 15), comp17);
        rd->ImpF(linha, m.Quantidade, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), qtde), 10), comp17);
        rd->ImpF(linha, m.Volume, q->FieldByName(QStringLiteral("NATUREZA_VOLUME"))->AsString(), comp17);
        p.quantidade += qtde;
        p.peso += kg;
        q->Next();
        ultima = linha;
        ++linha;
        // The form receives the first record's consignee and destination and the running sums
        // before VerificaDiversos is called. Next has already run, so the query then stands on the
        // following item.
        F.Consignatario_Ini = p.consignatario;
        F.Destino_Ini = destino;
        F.Total_Quantidade = p.quantidade;
        F.Total_Peso = p.peso;
        F.VerificaDiversos();
    }

    // The guide prints no continuation mark in the observation loop below, so a page filled by
    // products is broken here, with the mark in its own column.
    if (m.Guia && F.Memo1->Lines()->Count() > 0 && cheia()) quebraProduto(m.ContinuaAntesObservacao);

    QString texto = JuntaLinhas(F.Memo1->Text().trimmed()).trimmed();
    if (!texto.isEmpty()) texto = QStringLiteral("OBS: ") + texto;
    // Cuts the text into pieces of W characters and fills the last with asterisks: with W = 50,
    // 120 characters give 50, 50 and 20 plus 30 asterisks. W must be positive, or the text would
    // never get shorter.
    while (!texto.isEmpty()) {
        if (cheia()) {
            p.Bloco();
            if (!m.Guia) rd->ImpF(m.ContinuaObservacaoLinha, m.Continua, QStringLiteral("CONTINUA..."), comp17);
            novaPagina();
        }
        QString pedaco = texto.left(m.W);
        texto.remove(0, pedaco.size());
        pedaco += ReplicaCaracter(u'*', m.W - static_cast<int>(pedaco.size()));
        rd->ImpF(linha, m.Descricao, pedaco, comp17);
        ++linha;
    }
    // Fills what remains of the product area, so the block of the last page follows a complete
    // area even when there were no items.
    while (linha - m.S < m.R) {
        rd->ImpF(linha, m.Descricao, ReplicaCaracter(u'*', m.W), comp17);
        ++linha;
    }
    p.Bloco();
}

} // namespace kaldo
