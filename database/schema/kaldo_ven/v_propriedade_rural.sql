-- The rural properties of the entities, as the incoming-invoice header looks
-- them up by party.
CREATE VIEW kaldo_ven.v_propriedade_rural AS
SELECT p.id_propriedade_rural, p.inscricao_produtor, p.descricao, p.endereco, p.id_entidade, p.cep
  FROM kaldo_pec.propriedade_rural p;
