#include "layouts/standalone/U_Impressao_Nota_Avulsa_Umbrax.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"

#include <memory>

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

namespace {

constexpr int kProdutosPorPagina = 10;
constexpr int kServicosPorPagina = 5;
constexpr int kLarguraProduto = 45;
constexpr int kLarguraServico = 80;

// The note's services, from the items alone.
QString SqlServicos() {
    return QStringLiteral(
        "SELECT NS.DESCRICAO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END QUANTIDADE,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.VALOR_UNITARIO END VALOR_UNITARIO,\n"
        "       NS.VALOR_TOTAL, NS.IRRF\n"
        "  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        "   AND NS.TIPO = 'S'\n"
        " ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
}

// The lines a description takes at `largura` a line, past its first.
int Continuacoes(const QString& descricao, int largura) {
    return descricao.size() > largura ? (static_cast<int>(descricao.size()) + largura - 1) / largura : 0;
}

// True when no text placed on the current page's line meets [coluna, coluna + tamanho).
bool Livre(const TRDprint& rd, int linha, int coluna, int tamanho) {
    const TRDPagina& p = rd.Trabalho().Paginas.back();
    const int cpp = CppDe(rd.FonteTamanhoPadrao());
    const double inicio = (coluna - 1) * 60.0 / cpp, fim = inicio + tamanho * 60.0 / cpp;
    for (const TRDItem& i : p.Itens)
        if (i.Linha == linha && i.Inicio() < fim && inicio < i.Fim()) return false;
    return true;
}

// One note on the form; the per-note values start afresh with it.
class TNotaUmbrax {
public:
    TNotaUmbrax(TRDprint& rd, TQuery* cabecalho, const TOpcoesConsultas& sql) : rd_(rd), c_(cabecalho), sql_(sql) {
        const double seq = Num(c_, "SEQUENCIAL_NOTA_SAIDA");
        TOpcoesConsultas p = sql_;
        p.somenteProdutos = true;
        p.unidadePropria = true;
        produtos_ = leiaute::Consulta(SqlItens(p));
        produtos_->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(seq);
        produtos_->Open();
        servicos_ = leiaute::Consulta(SqlServicos());
        servicos_->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(seq);
        servicos_->Open();
        nota_ = std::make_unique<TNotaAvulsa>(TNotaAvulsa{rd, c_, produtos_.get(), sql_, 0, 0, 0, QString()});
        nota_->numero = Num(c_, "NOTA_SAIDA");
        nota_->documento = leiaute::NumeroFiscal(Txt(c_, "CGC_CLIENTE"), Txt(c_, "TIPO_PESSOA"));
        // The stored lengths: before accents and line breaks are dealt with.
        for (produtos_->First(); !produtos_->Eof(); produtos_->Next())
            necessarias_ += 1 + std::min(4, Continuacoes(Txt(produtos_.get(), "DESCRICAO"), kLarguraProduto));
        for (servicos_->First(); !servicos_->Eof(); servicos_->Next()) {
            necessarias_ += Continuacoes(Txt(servicos_.get(), "DESCRICAO"), kLarguraProduto);
            ++passes_;
        }
        temServicos_ = passes_ > 0;
        produtos_->First();
        servicos_->First();
    }

    void Compoe() {
        Cabecalho(false);
        ImprimeParcelasEmColunas(*nota_, {26, 28, 29}, {59, 85, 113, 139});
        AreasDeItens();
        Observacoes();
        if (temServicos_) BlocoIss();
        ImprimeTotaisSemSubstituicao(*nota_, 66, 68, {23, 52, 83, 111, 141});
        TPosicoesTransporte tr;
        tr.transportadora = {71, 12};
        tr.tipoFrete = {71, 93};
        tr.placa = {71, 98};
        tr.placaPadrao = true;
        tr.cgc = {71, 130};
        tr.endereco = {73, 12};
        tr.cidade = {73, 87};
        tr.uf = {73, 114};
        tr.inscricao = {73, 133};
        tr.volumes = {75, 15};
        tr.especie = {75, 30};
        tr.pesoBruto = {75, 116};
        tr.pesoLiquido = {75, 141};
        tr.mascaraPeso = QStringLiteral("###.000");
        ImprimeTransporte(*nota_, tr);
        linha_ = 78;
        if (!c_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) {
            nota_->linha = linha_;
            ImprimePedacos(*nota_, Txt(c_, "OBSERVACOES_ADICIONAIS"), 70, 6, 12);
        }
        // The caption once, above the rows (printed before each row it would meet the second).
        const int depois = ImprimeTributacao(*nota_, 78, {93, 97, 111, 129, 146}, true);
        if (depois > 78) rd_.Imp(78, 92, QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
        ImprimeClassificacoes(*nota_, 85, {91, 107, 123, 139});
    }

private:
    void Cabecalho(bool continuacao) {
        TPosicoesCabecalho p;
        p.marca = {7, 102};
        p.numero = {5, 100};
        p.estiloNumero = expandido;
        p.natureza = {12, 12};
        p.cfop = {12, continuacao ? 28 : 58};
        p.cliente = {15, 12};
        p.documento = {15, 110};
        p.emissao = {15, 144};
        p.endereco = {17, 12};
        p.bairro = {17, 86};
        p.cep = {17, 120};
        p.saida = {17, 144};
        p.cidade = {19, 12};
        p.fone = {19, 80};
        p.uf = {19, 97};
        p.inscricao = {19, 104};
        ImprimeCabecalho(*nota_, p);
        if (continuacao) rd_.Imp(19, 114, FormatDateTime(QStringLiteral("hh:nn:ss"), DataHoraServidor()));
    }

    // The item loop: a product row when its turn has come, then the page step.
    void AreasDeItens() {
        linha_ = 30;
        linhaServico_ = 52;
        produtosNaPagina_ = 0;
        bool forca = false;
        while (!produtos_->Eof() || !servicos_->Eof()) {
            const bool vez = !produtos_->Eof() && (necessarias_ > 1 || (necessarias_ == 1 && passes_ <= 12));
            const bool produto = vez || (forca && !produtos_->Eof());
            forca = false;
            if (produto) ImprimeProduto();
            // The last product held behind more than twelve service passes on a
            // page whose product area is not full: nothing moves, so the held
            // row prints on the next pass.
            if (!ImprimeServicosQuebraPagina() && !produto) forca = true;
        }
        ++linha_;
    }

    void ImprimeProduto() {
        TQuery* it = produtos_.get();
        transportadoProdutos_ += Currency(Num(it, "VALOR_TOTAL"));
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            rd_.Imp(linha_, 7, CompletaEsquerda(FormatFloat(QStringLiteral("#####"), Num(it, "CODIGO_PRODUTO")), 7));
        rd_.Imp(linha_, 64, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        rd_.Imp(linha_, 73, Txt(it, "Codigo_Classificacao").left(4));
        rd_.Imp(linha_, 78, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd_.Imp(linha_, 84, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd_.Imp(linha_, 91, CompletaEsquerda(FormatFloat(QStringLiteral("#####.00"), Num(it, "PESO")), 6));
        rd_.Imp(linha_, 104, CompletaEsquerda(Moeda(Num(it, "VALOR_UNITARIO")), 9));
        rd_.Imp(linha_, 125, CompletaEsquerda(Moeda(Num(it, "VALOR_TOTAL")), 10));
        rd_.Imp(linha_, 139, FormatFloat(QStringLiteral("#0"), Num(it, "ICMS")));
        rd_.Imp(linha_, 144, FormatFloat(QStringLiteral("#0.0"), Num(it, "IPI")));
        const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(it, "DESCRICAO")));
        rd_.Imp(linha_, 16, descricao.left(kLarguraProduto));
        ++produtosNaPagina_;
        for (int p = 1; p < 4 && descricao.size() > p * kLarguraProduto; ++p) {
            ++linha_;
            ++produtosNaPagina_;
            ImprimeServicosQuebraPagina();
            rd_.Imp(linha_, 16, descricao.mid(p * kLarguraProduto, kLarguraProduto));
        }
        it->Next();
        ++linha_;
        --necessarias_;
    }

    // The page step: services when the products are done or their area is
    // full, then, when the note goes on, the page closed and the next opened.
    // True when it placed anything.
    bool ImprimeServicosQuebraPagina() {
        if (!produtos_->Eof() && produtosNaPagina_ < kProdutosPorPagina) return false;
        bool colocou = false;
        TQuery* s = servicos_.get();
        int naPagina = 0;
        while (!s->Eof() && naPagina < kServicosPorPagina) {
            if (!produtos_->Eof() && passes_ == 1) break;   // the last service waits for the products' last page
            ++naPagina;
            colocou = true;
            if (pendente_.isEmpty()) {
                transportadoServicos_ += Currency(Num(s, "VALOR_TOTAL"));
                rd_.Imp(linhaServico_, 8, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(s, "QUANTIDADE")), 7));
                rd_.Imp(linhaServico_, 108, CompletaEsquerda(Moeda(Num(s, "VALOR_UNITARIO")), 9));
                rd_.Imp(linhaServico_, 125, CompletaEsquerda(Moeda(Num(s, "VALOR_TOTAL")), 10));
                pendente_ = JuntaLinhas(RemoveAcentosImpressao(Txt(s, "DESCRICAO")));
                impostoFeito_ = false;
            }
            rd_.Imp(linhaServico_, 20, pendente_.left(kLarguraServico));
            pendente_.remove(0, kLarguraServico);
            if (pendente_.size() > 1) {
                if (naPagina >= kServicosPorPagina) break;
                ++linhaServico_;
                ++naPagina;
                rd_.Imp(linhaServico_, 20, RemoveAcentos(pendente_.left(kLarguraServico)));
                pendente_.remove(0, kLarguraServico);
            }
            // Once a service, in the first pass that reaches it.
            const double irrf = Num(s, "IRRF");
            if (irrf > 0 && !impostoFeito_) {
                impostoFeito_ = true;
                ++linhaServico_;
                impostoRenda_ += Currency(Num(s, "VALOR_TOTAL") * irrf / 100);
                rd_.ImpF(linhaServico_, 8,
                         QStringLiteral("Imposto de Renda Retido na Fonte ") + FormatFloat(QStringLiteral("#0"), irrf) +
                             QStringLiteral("% : ") + Moeda(impostoRenda_.ToDouble()),
                         comp12);
            }
            if (pendente_.isEmpty()) s->Next();
            ++linhaServico_;
            --passes_;
        }
        if (produtos_->Eof() && s->Eof() && pendente_.isEmpty()) return colocou;

        if (transportadoProdutos_ > Currency())
            rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") +
                                    FormatFloat(QStringLiteral("##,###,##0.00"), transportadoProdutos_.ToDouble()));
        if (transportadoServicos_ > Currency())
            rd_.Imp(linhaServico_, 28, QStringLiteral("A TRANSPORTAR....    ") +
                                           FormatFloat(QStringLiteral("##,###,##0.00"), transportadoServicos_.ToDouble()));
        Asteriscos();
        rd_.ImpF(69, 71, FormatFloat(QStringLiteral("000000"), nota_->numero), expandido);
        rd_.Novapagina();

        Cabecalho(true);
        linha_ = 26;
        linhaServico_ = 52;
        if (transportadoProdutos_ > Currency()) {
            rd_.Imp(26, 8, QStringLiteral("DE TRANSPORTE ..... ") + Moeda(transportadoProdutos_.ToDouble()));
            produtosNaPagina_ = 1;
            ++linha_;
        }
        if (transportadoServicos_ > Currency()) {
            rd_.Imp(52, 2, QStringLiteral("DE TRANSPORTE ..... ") + Moeda(transportadoServicos_.ToDouble()));
            ++linhaServico_;
        }
        return true;
    }

    // The fillers of a continued page; one that would cover a text already
    // on its line (the services share lines 52 to 56) is left out.
    void Asteriscos() {
        struct A {
            int linha, coluna, tamanho;
        };
        std::vector<A> lista;
        if (temServicos_) lista.insert(lista.end(), {{42, 70, 6}, {44, 70, 6}});
        for (int l : {47, 49})
            for (int col : {2, 20, 36, 50, 67}) lista.push_back({l, col, 10});
        lista.insert(lista.end(), {{52, 2, 20}, {52, 53, 10}, {52, 63, 2}, {52, 67, 10},
                                   {54, 2, 20}, {54, 44, 20}, {54, 63, 2}, {54, 67, 10},
                                   {56, 2, 2}, {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10}});
        // Checked against what the note placed, not against the other fillers.
        std::vector<bool> livre;
        for (const A& a : lista) livre.push_back(Livre(rd_, a.linha, a.coluna, a.tamanho));
        for (size_t k = 0; k < lista.size(); ++k)
            if (livre[k]) rd_.Imp(lista[k].linha, lista[k].coluna, ReplicaCaracter(u'*', lista[k].tamanho));
    }

    // The body observation and the ICMS observations below the products;
    // only these lines count against the limit.
    void Observacoes() {
        int contagem = 0;
        auto pedacos = [&](const QString& texto, int quantos) {
            const QString linha = JuntaLinhas(texto);
            for (int p = 0; p < quantos; ++p) {
                const QString pedaco = linha.mid(p * 133, 133);
                if (pedaco.isEmpty()) continue;
                rd_.Imp(linha_, 16, pedaco);
                ++linha_;
                ++contagem;
            }
        };
        pedacos(Txt(c_, "OBSERVACOES_CORPO"), 2);
        auto obs = leiaute::Consulta(SqlObservacoesIcms(sql_));
        obs->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        obs->Open();
        for (; !obs->Eof(); obs->Next()) pedacos(Txt(obs.get(), "OBSERVACAO"), 3);
        if (contagem > kLimiteLinhas) RecusaNota(rd_);
    }

    void BlocoIss() {
        const double seq = Num(c_, "SEQUENCIAL_NOTA_SAIDA");
        auto servico = leiaute::Consulta(QStringLiteral(
            "SELECT SUM(VALOR_TOTAL) VALOR_TOTAL_SERVICO, MAX(ISS) ALIQUOTA_ISS\n"
            "  FROM KALDO_MAT.ITEM_NOTA_SERVICO\n"
            " WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial\n"
            "   AND TIPO = 'S'"));
        servico->ParamByName(QStringLiteral("Sequencial")).SetAsFloat(seq);
        servico->Open();
        auto iss = leiaute::Consulta(QStringLiteral(
            "SELECT SUM(COALESCE(IMPOSTO_DEBITADO, 0)) Valor_ISS\n"
            "  FROM KALDO_FIS.TRIBUTACAO_SAIDA\n"
            " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
            "   AND CODIGO_TIPO_IMPOSTO = 11"));
        iss->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(seq);
        iss->Open();
        rd_.Imp(56, 144, CompletaEsquerda(FormatFloat(QStringLiteral("#0.0"), Num(servico.get(), "ALIQUOTA_ISS")), 10));
        rd_.Imp(59, 144, CompletaEsquerda(Moeda(Num(iss.get(), "Valor_ISS")), 10));
        rd_.Imp(62, 144, CompletaEsquerda(Moeda(Num(servico.get(), "VALOR_TOTAL_SERVICO")), 10));
    }

    TRDprint& rd_;
    TQuery* c_;
    const TOpcoesConsultas& sql_;
    std::unique_ptr<TQuery> produtos_, servicos_;
    std::unique_ptr<TNotaAvulsa> nota_;
    int linha_ = 30;
    int linhaServico_ = 52;
    int produtosNaPagina_ = 0;
    int necessarias_ = 0;
    int passes_ = 0;
    bool temServicos_ = false;
    QString pendente_;
    bool impostoFeito_ = false;
    Currency transportadoProdutos_, transportadoServicos_, impostoRenda_;
};

} // namespace

void Impressao_Nota_Avulsa_Umbrax(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TOpcoesConsultas sql;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    auto cabecalho = leiaute::Consulta(SqlCabecalho(sql));
    cabecalho->Open();
    if (!ConfirmaImpressao()) return;
    TRDprint& rd = *RD;
    rd.SetTamanhoQteLinhas(100);
    rd.SetTamanhoQteColunas(165);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.OpcoesPreview.Preview = true;
    rd.Abrir();
    ImprimeNotas(rd, cabecalho.get(), sql, [&] {
        TNotaUmbrax nota(rd, cabecalho.get(), sql);
        nota.Compoe();
    });
}

} // namespace kaldo
